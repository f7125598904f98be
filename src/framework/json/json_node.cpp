#include "framework/json/json_node.h"

#include <fmt/format.h>

namespace tallygrid {

void JsonNode::ThrowWrongKind(const JToken& handle, std::string_view operation) {
    throw JInvalidTypeException(operation, handle.Type(), handle.Name());
}

void JsonNode::ThrowEmptyHandle() {
    throw JsonException("Try to use an empty JSON handle!");
}

void JsonNode::ThrowTooDeep() {
    throw JsonException(fmt::format("JSON is nested deeper than {} levels", MaxJsonDepth));
}

}  // namespace tallygrid
