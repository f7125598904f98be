#pragma once

#include "framework/json/j_token.h"

namespace tallygrid {

// A handle to a bool, a number or a string.
class JValue : public JToken {
public:
    JValue(std::same_as<bool> auto value) : JToken(value) {}
    JValue(int value) : JToken(value) {}
    JValue(std::int64_t value) : JToken(value) {}
    JValue(float value) : JToken(value) {}
    JValue(double value) : JToken(value) {}
    JValue(std::string text) : JToken(std::move(text)) {}
    // A null pointer gives a string node without a text, which reads as "" and is written as null.
    JValue(const char* text);

    JPlainValue Value() const { return AsValue(); }

protected:
    void Replace(JPlainValue value);
};

// A handle to a scalar of one class. Changing the value changes it in every container that holds the node.
template <class T>
class JScalar : public JValue {
public:
    explicit JScalar(T value) : JValue(std::move(value)) {}

    // Whether a node is of this class: `JInt::Matches(node)` is false for a `JLong`.
    static bool Matches(const JToken& node) { return std::holds_alternative<T>(node.OptValue()); }

    T Value() const { return std::get<T>(AsValue()); }
    void SetValue(T value) { Replace(std::move(value)); }
};

using JBool = JScalar<bool>;
using JInt = JScalar<int>;
using JLong = JScalar<std::int64_t>;
using JFloat = JScalar<float>;
using JDouble = JScalar<double>;
using JString = JScalar<std::string>;

}  // namespace tallygrid
