#pragma once

#include <string>
#include <typeinfo>

namespace tallygrid {

// The name of a type that is known only while the program runs: with its namespaces, and without them.
std::string FullTypeName(const std::type_info& type);
std::string ClassName(const std::type_info& type);

}  // namespace tallygrid
