/*
 * Works on a member table that lives in the shared node, so a change through one handle shows in
 * all handles to that object. The parsing functions differ in how they meet bad text; the others
 * pass their work to the table.
 */
#include "framework/json/j_object.h"

#include "framework/json/json_node.h"
#include "framework/json/json_reader.h"

namespace tallygrid {

JObject::JObject() : JCollection(Checked(), JsonNode::Make<MemberTable>()) {}

JObject::JObject(std::initializer_list<std::pair<std::string_view, JToken>> members) : JObject() {
    // A name listed twice keeps its first place and takes the last node.
    for (const auto& [name, node] : members) Set(name, node);
}

JObject JObject::Parse(std::string_view text) {
    const JToken root = JToken::Parse(text);
    return root ? root.GetObject() : nullptr;
}

JObject JObject::ParseNoting(std::string_view text, JsonFindings& findings) {
    JsonReader reader{std::string(text)};
    // Has to be set before reading starts: what follows the root must stay unread for
    // `IsRestBlank` to judge it.
    reader.SetStopsAfterRoot(true);
    reader.Read();
    const JToken root = ParseToken(reader, findings);
    // The flag is set afresh, not added to an earlier result. After `{}`, a further `x` makes it
    // true and blanks leave it false; without a root it is false.
    findings.IsTextAfterRoot = root && !reader.IsRestBlank();
    return root ? root.GetObject() : nullptr;
}

JObject JObject::OptParse(std::string_view text) {
    return OptParse(text, JObject());
}

JObject JObject::OptParse(std::string_view text, JObject def) {
    const JToken root = JToken::OptParse(text);
    return root ? root.OptObject(def) : def;
}

void JObject::Remove(std::string_view name) {
    JsonNode::Get<MemberTable>(*this).Remove(name);
}

void JObject::Clear() {
    JsonNode::Get<MemberTable>(*this) = MemberTable();
}

int JObject::PositionOf(std::string_view name) const {
    return JsonNode::Get<MemberTable>(*this).PositionOf(name);
}

std::vector<std::string> JObject::Keys() const {
    std::vector<std::string> keys;
    // The names are copied, so the list stays usable when members are added or removed later.
    for (const JMember& member : Members()) keys.push_back(member.Name);
    return keys;
}

JObject::MemberRange JObject::Members() const {
    return MemberRange(*this);
}

const JMember* JObject::MemberRange::begin() const {
    // Fetched from the table at each call. An empty table may give null here, which `end` then
    // equals, as its count is 0.
    return JsonNode::Get<MemberTable>(_object).All().data();
}

}  // namespace tallygrid
