#pragma once

#include <any>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "framework/types/type_id.h"

namespace tallygrid::mallow {

// A value of any type that the states of a machine share by name.
class Variable {
public:
    virtual ~Variable() = default;

    virtual TypeId Type() const = 0;
    virtual std::any GetValue() const = 0;
    // Throws `std::bad_any_cast` for a value of another type.
    virtual void SetValue(const std::any& value) = 0;
    virtual void Reset() = 0;
    virtual std::string ToString() const = 0;
};

// A variable that holds a `T`.
template <class T>
class TypedVariable : public Variable {
public:
    TypedVariable() = default;
    explicit TypedVariable(T value) : Value(std::move(value)) {}

    TypeId Type() const override { return TypeId::Of<T>(); }
    std::any GetValue() const override { return Value; }
    void SetValue(const std::any& value) override { Value = std::any_cast<T>(value); }
    void Reset() override { Value = T{}; }
    std::string ToString() const override { return TextOf(Value); }

    T Value{};

private:
    // A pointer or an optional stands for what it holds, and a value without a text for its type.
    template <class Held>
    static std::string TextOf(const Held& value) {
        if constexpr (requires { *value, !value; }) {
            if (!value) return "<Null>";
        }
        if constexpr (fmt::is_formattable<Held>::value) {
            return fmt::to_string(value);
        } else if constexpr (requires { *value, !value; }) {
            return TextOf(*value);
        } else if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            return FullTypeName(typeid(value));
        }
    }
};

}  // namespace tallygrid::mallow
