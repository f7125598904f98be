#pragma once

#include <string_view>

namespace tallygrid {

// A type's name with its namespaces, as the compiler spells it.
template <class T>
constexpr std::string_view FullTypeName() {
    constexpr std::string_view Marker = "T = ";
    const std::string_view signature = __PRETTY_FUNCTION__;
    const std::string_view rest = signature.substr(signature.find(Marker) + Marker.size());
    const std::size_t semicolon = rest.find(';');
    return rest.substr(0, semicolon != std::string_view::npos ? semicolon : rest.rfind(']'));
}

// A type's name as it was declared, without the namespaces and classes around it.
template <class T>
constexpr std::string_view TypeName() {
    const std::string_view name = FullTypeName<T>();
    const std::size_t scope = name.substr(0, name.find('<', 1)).rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

}  // namespace tallygrid
