#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tallygrid {

using Variables = std::map<std::string, std::string, std::less<>>;

// Replaces each "$(...)" in `text` by the variable that it names or the value of its arithmetic. Throws
// std::invalid_argument when it is neither.
std::string Substitute(std::string_view text, const Variables& variables);

}  // namespace tallygrid
