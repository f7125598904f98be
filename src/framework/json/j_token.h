#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace tallygrid {

class JArray;
class JCollection;
class JObject;
class JsonReader;
class JsonWriter;
struct JsonFindings;
struct JsonNode;
template <class Key>
class JSlot;

enum class JType { None, Null, Bool, Number, String, Object, Array };

// What a scalar node holds. The first alternative stands for a string node without a text.
using JPlainValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string>;

// Parsing, writing, copying and merging throw `JsonException` when containers nest deeper than this.
inline constexpr int MaxJsonDepth = 512;

// A handle to a node of a JSON tree. Copies of a handle share the node; `Copy` makes a new tree. A tree
// belongs to one thread at a time.
//
// There are three absences. An empty handle (`JToken()`, `nullptr`) tests false and throws `JsonException`
// when used. A `JNone` node is what looking up a missing member gives. A `JNull` node is the JSON null. The
// last two are nodes and test true, so ask a looked-up member `IsValid` or `IsNone`.
//
// Reads come in three strengths. On the wrong kind of node `As...` throws `JInvalidTypeException`, `Get...`
// gives nothing, and `Opt...` gives the default, after trying to parse a string or to spell a scalar.
class JToken {
public:
    class Iterator;

    JToken() = default;
    JToken(std::nullptr_t) {}
    JToken(std::same_as<bool> auto value) : JToken(OfBool(value)) {}
    JToken(float value);
    JToken(double value);
    JToken(std::string text);
    JToken(std::string_view text) : JToken(std::string(text)) {}
    JToken(const char* text) : JToken(text ? JToken(std::string(text)) : OfNull()) {}

    // A type that always fits 32 signed bits gives a `JInt`, any other a `JLong`.
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) JToken(Integer value)
        : JToken(std::same_as<Integer, int> || sizeof(Integer) < sizeof(int) ? OfInt(static_cast<int>(value))
                                                                             : OfLong(value)) {}

    template <class Enum>
    requires std::is_enum_v<Enum> JToken(Enum value) : JToken(OfInt(static_cast<int>(value))) {}

    // An empty optional gives a `JNull`.
    template <class T>
    JToken(const std::optional<T>& value) : JToken(value ? JToken(*value) : OfNull()) {}

    JToken(const JToken& other) noexcept;
    JToken(JToken&& other) noexcept : _node(std::exchange(other._node, nullptr)) {}
    JToken& operator=(JToken other) & noexcept {
        std::swap(_node, other._node);
        return *this;
    }
    ~JToken() {
        if (_node) Release();
    }

    // The root of a text, or an empty handle when the text holds no token at all.
    static JToken Parse(std::string_view text);
    // As `Parse`, but any error gives `def`.
    static JToken OptParse(std::string_view text, JToken def = nullptr);
    // The node that starts at the reader's current token; an empty handle when none starts there.
    static JToken ParseToken(JsonReader& reader);
    // The same, noting in `findings` what the tree cannot show.
    static JToken ParseToken(JsonReader& reader, JsonFindings& findings);

    // The node for a node, text, bool, int, 64-bit integer, float, double, an optional of these, or a
    // sequence of these to any depth. Anything else throws `JInvalidTypeException`. Defined in j_array.h.
    template <class T>
    static JToken Create(const T& value);

    // Whether the handle has a node; never the node's value.
    explicit operator bool() const { return _node != nullptr; }

    // Scalars are equal when their classes and values are; a container equals only itself.
    friend bool operator==(const JToken& left, const JToken& right) { return left.Equals(right); }
    bool Equals(const JToken& other) const;
    int GetHashCode() const;

    // The name under which the node was last stored in an object, or the name that a `JNone` stands for.
    std::string Name() const;
    void SetName(std::string_view name);

    JType Type() const;
    bool Is(JType type) const { return Type() == type; }
    bool IsNone() const { return Is(JType::None); }
    bool IsNull() const { return Is(JType::Null); }
    bool IsValid() const { return !IsNone() && !IsNull(); }
    bool IsValue() const { return IsBool() || IsNumber() || IsString(); }
    bool IsBool() const { return Is(JType::Bool); }
    bool IsNumber() const { return Is(JType::Number); }
    bool IsString() const { return Is(JType::String); }
    bool IsObject() const { return Is(JType::Object); }
    bool IsArray() const { return Is(JType::Array); }

    // A member or an element. An object takes an index as its decimal text and gives a `JNone` for a missing
    // member; an array takes a name as an index and throws outside its elements. Any other node throws, a
    // `JNone` included: to walk through members that may be missing, use `Get("a.b")`.
    JToken operator[](std::string_view name) const;
    JToken operator[](int index) const;
    // The same, and the result can be assigned to: `json["Coins"] = 5`.
    JSlot<std::string_view> operator[](std::string_view name);
    JSlot<int> operator[](int index);

    // Stores the node itself, not a copy. An empty handle is stored as a `JNull`.
    void Set(std::string_view name, JToken node);
    void Set(int index, JToken node);

    // Follows a path such as "list.0.name". Gives a `JNone` where the walk meets something that is no
    // container.
    JToken Get(std::string_view path) const;

    // The number of nodes in a container, and those nodes in order.
    int Count() const;
    Iterator begin() const;
    Iterator end() const;

    JToken Copy() const;

    JPlainValue AsValue() const;
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    std::string AsString() const;
    JCollection AsCollection() const;
    JArray AsArray() const;
    JObject AsObject() const;
    template <class Enum>
    Enum AsEnum() const {
        return static_cast<Enum>(AsInt());
    }

    std::optional<JPlainValue> GetValue() const;
    std::optional<bool> GetBool() const;
    std::optional<int> GetInt() const;
    std::optional<std::int64_t> GetLong() const;
    std::optional<float> GetFloat() const;
    std::optional<double> GetDouble() const;
    std::optional<std::string> GetString() const;
    JCollection GetCollection() const;
    JArray GetArray() const;
    JObject GetObject() const;

    JPlainValue OptValue(JPlainValue def = {}) const;
    bool OptBool(bool def = false) const;
    int OptInt(int def = 0) const;
    std::int64_t OptLong(std::int64_t def = 0) const;
    float OptFloat(float def = 0) const;
    double OptDouble(double def = 0) const;
    std::string OptString(std::string_view def = {}) const;
    JCollection OptCollection(JCollection def) const;
    JArray OptArray(JArray def) const;
    JObject OptObject(JObject def) const;
    // Without a default, the wrong kind of node gives a new empty container.
    JCollection OptCollection() const;
    JArray OptArray() const;
    JObject OptObject() const;
    template <class Enum>
    Enum OptEnum(Enum def) const {
        return static_cast<Enum>(OptInt(static_cast<int>(def)));
    }

    void Write(JsonWriter& writer) const;
    // Compact JSON for a container; for a scalar the text of its value, which is not JSON ("True", no
    // quotes).
    std::string ToString() const;
    // Indented JSON. Only for containers.
    std::string ToFormatString() const;

protected:
    static JToken OfNull();
    static JToken OfBool(bool value);
    static JToken OfInt(int value);
    static JToken OfLong(std::int64_t value);

private:
    friend struct JsonNode;

    void Release() noexcept;

    JsonNode* _node = nullptr;
};

// Walks a container by position, so adding to the container meanwhile does not invalidate it.
class JToken::Iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = JToken;
    using difference_type = std::ptrdiff_t;
    using pointer = const JToken*;
    using reference = const JToken&;

    Iterator() = default;
    Iterator(const JsonNode* container, int index) : _container(container), _index(index) {}

    const JToken& operator*() const;
    const JToken* operator->() const { return &**this; }
    Iterator& operator++() {
        ++_index;
        return *this;
    }
    Iterator operator++(int) { return {_container, _index++}; }
    bool operator==(const Iterator&) const = default;

private:
    const JsonNode* _container = nullptr;
    int _index = 0;
};

// What indexing gives: the node found, which can also be replaced in its container within the same
// expression.
template <class Key>
class JSlot : public JToken {
public:
    JSlot(JToken& container, Key key)
        : JToken(std::as_const(container)[key]), _container(container), _key(key) {}
    JSlot(const JSlot&) = default;

    void operator=(JToken node) && { _container.Set(_key, std::move(node)); }
    void operator=(const JSlot& other) && { _container.Set(_key, other); }

private:
    JToken& _container;
    Key _key;
};

inline JSlot<std::string_view> JToken::operator[](std::string_view name) {
    return {*this, name};
}

inline JSlot<int> JToken::operator[](int index) {
    return {*this, index};
}

// A handle to an object or an array.
class JCollection : public JToken {
public:
    JCollection(std::nullptr_t) {}

protected:
    friend class JToken;

    struct Checked {};
    JCollection(Checked, JToken container) : JToken(std::move(container)) {}
};

// The answer to looking up a member that is not there. It is written as null.
class JNone : public JToken {
public:
    explicit JNone(std::string_view name = {});
};

// The JSON null.
class JNull : public JToken {
public:
    JNull() : JToken(OfNull()) {}
};

}  // namespace tallygrid
