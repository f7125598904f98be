#pragma once

#include <string>
#include <typeinfo>

namespace tallygrid {

// The name of a class as it is declared, without its namespaces.
std::string ClassName(const std::type_info& type);

}  // namespace tallygrid
