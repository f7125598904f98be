/*
 * Works on an element vector that lives in the node, not in the handle, so a change through one
 * handle shows in all handles to that array. Elements pass through `JsonNode::OrNull` when they
 * are added or inserted.
 */
#include "framework/json/j_array.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/json/json_node.h"

namespace tallygrid {
namespace {

constexpr std::size_t UsualElementCount = 16;

JsonNode::Elements& ElementsOf(const JArray& array) {
    return JsonNode::Get<JsonNode::Elements>(array);
}

void CheckIndex(int index, std::ptrdiff_t last) {
    // `last` is the greatest index allowed, not the size. `Insert` passes `Count()` and so may
    // append; `RemoveAt` passes `Count() - 1`, which is -1 for an empty array and refuses every
    // index.
    if (index < 0 || index > last) throw std::out_of_range(fmt::format("Index {} is out of range", index));
}

}  // namespace

JArray::JArray() : JCollection(Checked(), JsonNode::Make<JsonNode::Elements>()) {}

JArray::JArray(std::initializer_list<JToken> elements) : JArray() {
    AddRange(elements);
}

JArray JArray::Parse(std::string_view text) {
    const JToken root = JToken::Parse(text);
    return root ? root.GetArray() : nullptr;
}

JArray JArray::OptParse(std::string_view text) {
    return OptParse(text, JArray());
}

JArray JArray::OptParse(std::string_view text, JArray def) {
    const JToken root = JToken::OptParse(text);
    // `def` serves twice: for an empty root, and through `OptArray` for a root that is no array.
    return root ? root.OptArray(def) : def;
}

JToken JArray::First() const {
    return Count() > 0 ? ElementsOf(*this).front() : JToken();
}

JToken JArray::Last() const {
    return Count() > 0 ? ElementsOf(*this).back() : JToken();
}

int JArray::IndexOf(const JToken& node) const {
    const JsonNode::Elements& elements = ElementsOf(*this);
    const auto found = std::find(elements.begin(), elements.end(), node);
    return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

void JArray::Add(JToken node) {
    JsonNode::Elements& elements = ElementsOf(*this);
    // Room is reserved only at the first element, so the next 15 need no reallocation; after that
    // the vector grows by itself.
    if (elements.empty()) elements.reserve(UsualElementCount);
    elements.push_back(JsonNode::OrNull(std::move(node)));
}

bool JArray::Remove(const JToken& node) {
    const int index = IndexOf(node);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
}

void JArray::Clear() {
    ElementsOf(*this).clear();
}

void JArray::Insert(int index, JToken node) {
    CheckIndex(index, Count());
    JsonNode::Elements& elements = ElementsOf(*this);
    elements.insert(elements.begin() + index, JsonNode::OrNull(std::move(node)));
}

void JArray::RemoveAt(int index) {
    CheckIndex(index, Count() - 1);
    JsonNode::Elements& elements = ElementsOf(*this);
    elements.erase(elements.begin() + index);
}

void JArray::CopyTo(std::span<JToken> target, int start) const {
    // With 3 elements and a target of 5, `start` may be 0 to 2. A target that is too small makes
    // the limit negative, so every start throws before anything is written.
    CheckIndex(start, std::ssize(target) - Count());
    std::ranges::copy(ElementsOf(*this), target.begin() + start);
}

// `JToken::Create` calls this for a type that none of its branches takes, so such a type compiles
// and fails only when the call runs.
void json_detail::ThrowCannotCreate(std::string_view typeName) {
    throw JInvalidTypeException(fmt::format("Can not cast from {} to JToken!", typeName));
}

}  // namespace tallygrid
