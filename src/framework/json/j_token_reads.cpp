/*
 * Reads plain values and containers out of nodes. The `Get...` methods do the work by looking at
 * the type of the content; `As...` passes their result through `Require`, which throws when it is
 * empty, and `Opt...` falls back to a default. Numbers of different stored types go through one
 * conversion, so an `int` can be read from a node that holds a double. Only `Opt...` reads look
 * for a number or a bool inside a string.
 */
#include <cmath>
#include <limits>

#include "engine/platform/plain_text.h"
#include "framework/json/json_node.h"
#include "framework/json/number_text.h"

namespace tallygrid {
namespace {

// A fraction is cut toward zero and stops at the ends of an integer's range; a wider integer wraps.
template <class Target, class Source>
Target ConvertNumber(Source number) {
    // Casting a floating value that the integer cannot hold is undefined, so NaN and both ends are
    // dealt with before the cast. For `int`, 2.9 gives 2, -2.9 gives -2 and 1e10 gives 2147483647.
    if constexpr (std::integral<Target> && std::floating_point<Source>) {
        using Limits = std::numeric_limits<Target>;
        if (std::isnan(number)) return 0;
        if (number <= static_cast<Source>(Limits::min())) return Limits::min();
        // As a `float`, the largest `int` rounds up to 2147483648. With `>` that very value would
        // pass the test and reach the cast, one above what an `int` holds.
        if (number >= static_cast<Source>(Limits::max())) return Limits::max();
    }
    // Between integers the low bits are kept: the 64-bit 4294967297 read as an `int` gives 1.
    return static_cast<Target>(number);
}

template <class Number>
std::optional<Number> GetNumber(const JToken& node) {
    const auto convert = []<class T>(const T& content) -> std::optional<Number> {
        // C++ counts `bool` as arithmetic, so it is excluded by name; otherwise `GetInt` would
        // give 1 for a true node.
        if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>)
            return ConvertNumber<Number>(content);
        return std::nullopt;
    };
    return std::visit(convert, JsonNode::Of(node).Content);
}

template <class Number>
Number OptNumber(const JToken& node, Number def) {
    const std::string* text = JsonNode::Find<std::string>(node);
    if (!text) return GetNumber<Number>(node).value_or(def);
    // The wanted type picks the parser, not the look of the text. A text that the parser rejects
    // gives `def`.
    if constexpr (std::integral<Number>) {
        return plain_text::ParseNumber<Number>(*text).value_or(def);
    } else {
        return number_text::ParseGrouped<Number>(*text).value_or(def);
    }
}

// Tests whether there is a result, not what it is: an optional that holds false passes, so
// `AsBool` does not throw on a false node. It also takes a handle, which fails when empty, and a
// plain bool.
template <class Result>
Result Require(const JToken& node, Result result, std::string_view operation) {
    if (!result) JsonNode::ThrowWrongKind(node, operation);
    return result;
}

struct ScalarText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    // A bool is integral too, but the plain overload above wins over this template, so it is
    // spelled as a word and not as 1 or 0.
    std::string operator()(std::integral auto value) const { return std::to_string(value); }
    std::string operator()(std::floating_point auto value) const { return number_text::General(value); }
    std::string operator()(const std::string& text) const { return text; }
};

}  // namespace

JPlainValue JToken::AsValue() const {
    return *Require(*this, GetValue(), "AsValue");
}

bool JToken::AsBool() const {
    return *Require(*this, GetBool(), "AsBool");
}

int JToken::AsInt() const {
    return *Require(*this, GetInt(), "AsInt");
}

std::int64_t JToken::AsLong() const {
    return *Require(*this, GetLong(), "AsLong");
}

float JToken::AsFloat() const {
    return *Require(*this, GetFloat(), "AsFloat");
}

double JToken::AsDouble() const {
    return *Require(*this, GetDouble(), "AsDouble");
}

std::string JToken::AsString() const {
    // The kind is checked apart from the text, because a string node without a text is still a
    // string: it gives "" here, while `GetString` gives nothing.
    Require(*this, IsString(), "AsString");
    return GetString().value_or("");
}

JCollection JToken::AsCollection() const {
    return Require(*this, GetCollection(), "AsCollection");
}

JArray JToken::AsArray() const {
    return Require(*this, GetArray(), "AsArray");
}

JObject JToken::AsObject() const {
    return Require(*this, GetObject(), "AsObject");
}

std::optional<JPlainValue> JToken::GetValue() const {
    const auto plain = []<class T>(const T& content) -> std::optional<JPlainValue> {
        if constexpr (ScalarContent<T>) return content;
        return std::nullopt;
    };
    return std::visit(plain, JsonNode::Of(*this).Content);
}

std::optional<bool> JToken::GetBool() const {
    const bool* value = JsonNode::Find<bool>(*this);
    return value ? std::optional(*value) : std::nullopt;
}

std::optional<int> JToken::GetInt() const {
    return GetNumber<int>(*this);
}

std::optional<std::int64_t> JToken::GetLong() const {
    return GetNumber<std::int64_t>(*this);
}

std::optional<float> JToken::GetFloat() const {
    return GetNumber<float>(*this);
}

std::optional<double> JToken::GetDouble() const {
    return GetNumber<double>(*this);
}

std::optional<std::string> JToken::GetString() const {
    const std::string* text = JsonNode::Find<std::string>(*this);
    return text ? std::optional(*text) : std::nullopt;
}

JCollection JToken::GetCollection() const {
    // The new handle shares the node, so a change made through it shows in the tree. The empty
    // handle for other kinds is what `Require` tests for.
    return IsObject() || IsArray() ? JCollection(JCollection::Checked(), *this) : nullptr;
}

JArray JToken::GetArray() const {
    return IsArray() ? JArray(JCollection::Checked(), *this) : nullptr;
}

JObject JToken::GetObject() const {
    return IsObject() ? JObject(JCollection::Checked(), *this) : nullptr;
}

JPlainValue JToken::OptValue(JPlainValue def) const {
    return GetValue().value_or(std::move(def));
}

bool JToken::OptBool(bool def) const {
    const std::string* text = JsonNode::Find<std::string>(*this);
    if (!text) return GetBool().value_or(def);
    // Case and outer spaces do not matter: " TRUE " gives true and "False" gives false, whatever
    // the default. Other words, "1" among them, give `def`.
    const std::string word = plain_text::ToLower(plain_text::Trim(*text));
    return word == "true" || (word != "false" && def);
}

int JToken::OptInt(int def) const {
    return OptNumber(*this, def);
}

std::int64_t JToken::OptLong(std::int64_t def) const {
    return OptNumber(*this, def);
}

float JToken::OptFloat(float def) const {
    return OptNumber(*this, def);
}

double JToken::OptDouble(double def) const {
    return OptNumber(*this, def);
}

std::string JToken::OptString(std::string_view def) const {
    // The default serves nulls, missing members and containers. A string node without a text
    // counts as a value and gives "", not `def`.
    return IsValue() ? std::visit(ScalarText(), AsValue()) : std::string(def);
}

JCollection JToken::OptCollection(JCollection def) const {
    return GetCollection() ? GetCollection() : def;
}

JArray JToken::OptArray(JArray def) const {
    return IsArray() ? GetArray() : def;
}

JObject JToken::OptObject(JObject def) const {
    return IsObject() ? GetObject() : def;
}

JCollection JToken::OptCollection() const {
    // The substitute is an array, even if an object was hoped for. It is not stored in the tree,
    // so what is added to it does not reach this node.
    return OptCollection(JArray());
}

JArray JToken::OptArray() const {
    return IsArray() ? GetArray() : JArray();
}

JObject JToken::OptObject() const {
    return IsObject() ? GetObject() : JObject();
}

}  // namespace tallygrid
