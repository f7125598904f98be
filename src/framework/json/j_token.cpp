/*
 * Implements the handle that all JSON kinds share: it points to a node that counts its handles and
 * holds one alternative of a variant. Access by name and by position cross over, so a name can
 * stand for a position in an array and a position for a name in an object. `Get` chains such steps
 * along a dotted path. Missing members come back as a `JNone`, while bad array positions throw.
 */
#include "framework/json/j_token.h"

#include <array>
#include <bit>

#include "engine/platform/plain_text.h"
#include "framework/json/json_node.h"

namespace tallygrid {
namespace {

using Elements = JsonNode::Elements;

// In the order of the alternatives of `JsonNode::Content`.
constexpr std::array ContentTypes = {JType::None,   JType::Null,   JType::Bool,   JType::Number,
                                     JType::Number, JType::Number, JType::Number, JType::String,
                                     JType::String, JType::Object, JType::Array};
// Checks the number of entries only. A new alternative has to be put at the same place in both
// lists, or `Type` reports the wrong kind.
static_assert(ContentTypes.size() == std::variant_size_v<decltype(JsonNode::Content)>);

// The position in an array that a member name stands for.
int IndexNamed(const JToken& array, std::string_view name, std::string_view operation) {
    // "2" gives 2. A name that is no number, or a token that is no array, throws; whether the
    // position exists is left to `ElementAt`.
    const auto index = array.IsArray() ? plain_text::ParseNumber<int>(name) : std::nullopt;
    if (!index) JsonNode::ThrowWrongKind(array, operation);
    return *index;
}

JToken& ElementAt(const JToken& array, int index, std::string_view operation) {
    Elements* elements = JsonNode::Find<Elements>(array);
    if (!elements) JsonNode::ThrowWrongKind(array, operation);
    if (index < 0 || index >= std::ssize(*elements)) {
        throw JIndexOutOfRangeException(index, array.Count(), array.Name());
    }
    return (*elements)[index];
}

// Mixes the upper half in, so that it counts too: 0x100000002 gives 2 ^ 1 = 3, where a plain cast
// would give 2.
int FoldHalves(std::uint64_t bits) {
    return static_cast<int>(bits ^ (bits >> 32));
}

struct ScalarHash {
    int operator()(std::monostate) const { return 0; }
    int operator()(bool value) const { return value; }
    int operator()(int value) const { return value; }
    int operator()(std::int64_t value) const { return FoldHalves(value); }
    // 0.0 and -0.0 compare equal but differ in their bits, so both must hash to 0.
    int operator()(float value) const { return value == 0 ? 0 : std::bit_cast<int>(value); }
    int operator()(double value) const {
        return value == 0 ? 0 : FoldHalves(std::bit_cast<std::uint64_t>(value));
    }
    int operator()(const std::string& text) const { return FoldHalves(std::hash<std::string>()(text)); }
};

}  // namespace

JToken::JToken(float value) : JToken(JsonNode::Make<float>(value)) {}

JToken::JToken(double value) : JToken(JsonNode::Make<double>(value)) {}

JToken::JToken(std::string text) : JToken(JsonNode::Make<std::string>(std::move(text))) {}

JToken::JToken(const JToken& other) noexcept : _node(other._node) {
    if (_node) ++_node->Handles;
}

JToken JToken::OfNull() {
    return JsonNode::Make<JsonNode::Null>();
}

JToken JToken::OfBool(bool value) {
    return JsonNode::Make<bool>(value);
}

JToken JToken::OfInt(int value) {
    return JsonNode::Make<int>(value);
}

JToken JToken::OfLong(std::int64_t value) {
    return JsonNode::Make<std::int64_t>(value);
}

void JToken::Release() noexcept {
    // Needs a handle with a node, as there is no check for null. `_node` keeps its old value, so
    // the caller must overwrite it or let the handle end.
    if (--_node->Handles == 0) delete _node;
}

bool JToken::Equals(const JToken& other) const {
    // Also makes two empty handles equal, before anything looks into a node.
    if (_node == other._node) return true;
    if (!_node || !other._node || Type() != other.Type()) return false;
    return IsValue() ? AsValue() == other.AsValue() : !IsValid();
}

int JToken::GetHashCode() const {
    // Hashes by the node's address, not by content, so the hash stays the same while members come
    // and go.
    if (IsObject() || IsArray()) return FoldHalves(std::bit_cast<std::uintptr_t>(_node));
    return std::visit(ScalarHash(), OptValue());
}

std::string JToken::Name() const {
    return JsonNode::Of(*this).Name;
}

void JToken::SetName(std::string_view name) {
    JsonNode::Of(*this).Name = name;
}

JType JToken::Type() const {
    return ContentTypes[JsonNode::Of(*this).Content.index()];
}

JToken JToken::operator[](std::string_view name) const {
    const MemberTable* members = JsonNode::Find<MemberTable>(*this);
    // `array["2"]` means `array[2]`, and throws when there is no such element.
    if (!members) return (*this)[IndexNamed(*this, name, "Get[string]")];
    if (const JToken* node = members->Find(name)) return *node;
    return JNone(name);
}

JToken JToken::operator[](int index) const {
    // On an object, 7 looks up the member "7" and gives a `JNone` if there is none.
    return IsObject() ? (*this)[std::to_string(index)] : ElementAt(*this, index, "Get[int]");
}

void JToken::Set(std::string_view name, JToken node) {
    MemberTable* members = JsonNode::Find<MemberTable>(*this);
    if (!members) return Set(IndexNamed(*this, name, "Set[string]"), std::move(node));
    // An empty handle has no node to hold the name, so this must come before `SetName`.
    if (!node) node = JNull();
    // The name belongs to the node, not to the handle: a node stored under two names bears the
    // later one wherever it is reached.
    node.SetName(name);
    members->Store(name, std::move(node));
}

void JToken::Set(int index, JToken node) {
    if (IsObject()) return Set(std::to_string(index), std::move(node));
    // Replaces an existing element only; an index equal to the count throws instead of appending.
    ElementAt(*this, index, "Set[int]") = JsonNode::OrNull(std::move(node));
}

JToken JToken::Get(std::string_view path) const {
    if (!GetCollection()) return JNone(path);
    JToken node = *this;
    for (const std::string& segment : plain_text::Split(path, '.')) {
        // A path that goes on below something that is no collection ends in a `JNone` named after
        // the segment that could not be looked up. For "a.b.c" with a plain number at "a", that is
        // "b".
        if (!node.GetCollection()) return JNone(segment);
        node = node[segment];
    }
    return node;
}

int JToken::Count() const {
    if (const auto* elements = JsonNode::Find<Elements>(*this)) return static_cast<int>(elements->size());
    if (const auto* members = JsonNode::Find<MemberTable>(*this))
        return static_cast<int>(members->All().size());
    JsonNode::ThrowWrongKind(*this, "Count");
}

JToken::Iterator JToken::begin() const {
    return {AsCollection()._node, 0};
}

JToken::Iterator JToken::end() const {
    // A range-based `for` asks for the end once, so elements appended during the loop are not
    // visited.
    return {_node, Count()};
}

const JToken& JToken::Iterator::operator*() const {
    // The position is resolved anew at each access, so an iterator outlasts a reallocation of the
    // vector. If the container has shrunk, `at`, or the check below for objects, throws instead of
    // reading past the end.
    if (const auto* elements = std::get_if<Elements>(&_container->Content)) return elements->at(_index);
    const std::span<const JMember> members = std::get<MemberTable>(_container->Content).All();
    if (_index >= std::ssize(members))
        throw std::out_of_range("A JSON object lost members during a loop over it");
    return members[_index].Node;
}

JNone::JNone(std::string_view name) : JToken(JsonNode::Make<JsonNode::None>()) {
    SetName(name);
}

}  // namespace tallygrid
