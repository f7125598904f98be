/*
 * Gives a type's readable name through the C++ ABI's demangler, or its raw name when that fails.
 */
#include "framework/types/type_id.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

namespace tallygrid {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so `std::free` must release it.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : type.name();
}

}  // namespace tallygrid
