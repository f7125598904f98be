#pragma once

#include <any>
#include <concepts>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/types/type_name.h"

namespace tallygrid {

// Arguments that do not have the number or the types that their receiver asks for.
class ArgumentError : public std::logic_error {
public:
    using logic_error::logic_error;
};

// The values handed to a screen when it is shown, or to the listeners of an event: `{levelId, true, "text"}`.
// Each is read back as exactly the type that was put in, so pass a callback as a `std::function`. Any kind of
// text becomes a `std::string`, and `nullptr` reads as an empty pointer, handle or callback.
class Args {
public:
    class Value {
    public:
        template <class T>
        requires(!std::same_as<T, Value> && !std::same_as<T, Args>) Value(T value) {
            if constexpr (!std::is_null_pointer_v<T> && std::convertible_to<T, std::string_view>) {
                _value = std::string(std::move(value));
            } else {
                _value = std::move(value);
            }
        }

    private:
        friend class Args;

        std::any _value;
    };

    Args() = default;
    Args(std::initializer_list<Value> values) : _values(values) {}

    int Count() const { return static_cast<int>(_values.size()); }
    bool IsEmpty() const { return _values.empty(); }

    // False too when there is no such argument.
    template <class T>
    bool Is(int index) const {
        return Find<T>(index) != nullptr;
    }

    // Throws `ArgumentError` when the argument is missing or of another type.
    template <class T>
    T Get(int index) const {
        if (const T* value = Find<T>(index)) return *value;
        if constexpr (std::convertible_to<std::nullptr_t, T> && std::default_initializable<T>) {
            if (Is<std::nullptr_t>(index)) return T();
        }
        ThrowWrongType(index, FullTypeName<T>());
    }

    // Calls the method with the arguments as its parameters. Throws `ArgumentError` unless all of them match.
    template <class T, class Base, class... Parameters>
    void Apply(T* target, void (Base::*method)(Parameters...)) const {
        RequireCount(sizeof...(Parameters));
        [&]<int... Index>(std::integer_sequence<int, Index...>) {
            (target->*method)(Get<std::remove_cvref_t<Parameters>>(Index)...);
        }
        (std::make_integer_sequence<int, sizeof...(Parameters)>());
    }

private:
    template <class T>
    const T* Find(int index) const {
        return index >= 0 && index < Count() ? std::any_cast<T>(&_values[index]._value) : nullptr;
    }

    void RequireCount(int count) const;
    [[noreturn]] void ThrowWrongType(int index, std::string_view wanted) const;

    std::vector<Value> _values;
};

}  // namespace tallygrid
