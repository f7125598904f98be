#pragma once

#include <optional>
#include <string>
#include <string_view>

// Fractions as JSON spells them, whatever the locale. `Real` is float or double.
namespace tallygrid::number_text {

// 7 significant digits for a float and 15 for a double, without trailing zeros: "3", "0.1", "1E+20", "NaN".
// The largest take as many more as they need to stay in range.
template <class Real>
std::string General(Real number);

// Nothing unless the whole text is a number with a finite `Real`. One too small to tell from zero is zero.
template <class Real>
std::optional<Real> Parse(std::string_view text);

// The same for a number as people write it, with white space around it, a plus sign, or commas between
// groups.
template <class Real>
std::optional<Real> ParseGrouped(std::string_view text);

}  // namespace tallygrid::number_text
