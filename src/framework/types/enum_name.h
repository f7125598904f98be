#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/platform/plain_text.h"

namespace tallygrid {
namespace enum_name_detail {

constexpr std::size_t NamedValues = 64;

// Empty for a value without a name, which the compiler spells as a cast.
template <auto Value>
constexpr std::string_view NameOf() {
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::size_t start = signature.find("Value = ");
    const std::string_view spelling = signature.substr(start, signature.find_first_of(";]", start) - start);
    const std::string_view name = spelling.substr(spelling.find_last_of(" :)") + 1);
    return name.front() >= '0' && name.front() <= '9' ? std::string_view() : name;
}

template <class Enum>
constexpr auto Names = []<std::size_t... Values>(std::index_sequence<Values...>) {
    return std::array{NameOf<static_cast<Enum>(Values)>()...};
}
(std::make_index_sequence<NamedValues>());

}  // namespace enum_name_detail

// The declared name of a value of an `enum class`. A value without one, or outside 0 to 63, gives its number.
template <class Enum>
std::string EnumName(Enum value) {
    const auto& names = enum_name_detail::Names<Enum>;
    const auto number = +static_cast<std::underlying_type_t<Enum>>(value);
    const auto index = static_cast<std::size_t>(number);
    return index < names.size() && !names[index].empty() ? std::string(names[index]) : std::to_string(number);
}

// The reverse of `EnumName`.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const auto& names = enum_name_detail::Names<Enum>;
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return static_cast<Enum>(found - names.begin());
    const auto number = plain_text::ParseNumber<std::underlying_type_t<Enum>>(name);
    return number ? std::optional(static_cast<Enum>(*number)) : std::nullopt;
}

}  // namespace tallygrid
