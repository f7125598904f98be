/*
 * Makes string nodes without a text and replaces a scalar's content inside its node, which handles
 * share.
 */
#include "framework/json/j_value.h"

#include "framework/json/json_node.h"

namespace tallygrid {

JValue::JValue(const char* text) : JToken(text ? JToken(text) : JsonNode::Make<JsonNode::NoText>()) {}

void JValue::Replace(JPlainValue value) {
    std::visit([this](auto& content) { JsonNode::Of(*this).Content = std::move(content); }, value);
}

}  // namespace tallygrid
