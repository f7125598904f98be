/*
 * Demangles a runtime type's name, and cuts the namespaces off it for the short form.
 */
#include "engine/core/class_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace tallygrid {

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : type.name();
}

std::string ClassName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // The search starts from the first '<', so a "::" among template arguments is ignored:
    // "a::B<c::D>" gives "B<c::D>".
    const size_t separator = name.rfind("::", name.find('<'));
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace tallygrid
