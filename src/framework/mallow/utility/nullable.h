#pragma once

#include <optional>

namespace tallygrid::mallow::Utility::Nullable {

// Whether a value's type is an optional, whatever it holds.
template <class T>
constexpr bool IsNullable(const T&) {
    return false;
}

template <class T>
constexpr bool IsNullable(const std::optional<T>&) {
    return true;
}

}  // namespace tallygrid::mallow::Utility::Nullable
