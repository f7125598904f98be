#include "framework/json/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/platform/plain_text.h"

namespace tallygrid::number_text {
namespace {

// Tells the two ways apart in which a well-formed number can lie outside a type's range.
bool IsBelowOne(std::string_view text) {
    const std::size_t exponentAt = std::min(text.find_first_of("eE"), text.size());
    const std::string_view digits = text.substr(0, exponentAt);
    const double point = static_cast<double>(std::min(digits.find('.'), digits.size()));
    const double firstDigit = static_cast<double>(digits.find_first_of("123456789"));
    const std::string_view exponent = exponentAt < text.size() ? text.substr(exponentAt + 1) : "0";
    const auto power = plain_text::ParseNumber<double>(exponent);
    return power ? point - firstDigit + *power < 0 : exponent.starts_with('-');
}

}  // namespace

template <class Real>
std::string General(Real number) {
    constexpr int Digits = std::is_same_v<Real, float> ? 7 : 15;
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    std::string text = fmt::format("{:.{}G}", number, Digits);
    // So few digits round the largest numbers up past the range, where they would read back as nothing.
    if (!Parse<Real>(text)) text = fmt::format("{:.{}G}", number, std::numeric_limits<Real>::max_digits10);
    return text;
}

template <class Real>
std::optional<Real> Parse(std::string_view text) {
    const char* const end = text.data() + text.size();
    Real number = 0;
    const auto [stop, problem] = std::from_chars(text.data(), end, number);
    if (stop != end) return std::nullopt;
    if (problem == std::errc::result_out_of_range && IsBelowOne(text)) return Real(0);
    if (problem != std::errc() || !std::isfinite(number)) return std::nullopt;
    return number;
}

template <class Real>
std::optional<Real> ParseGrouped(std::string_view text) {
    text = plain_text::Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.starts_with(',') || text.starts_with("-,")) return std::nullopt;
    const std::size_t wholeDigits = std::min(text.find_first_of(".eE"), text.size());
    std::string plain = plain_text::ReplaceAll(text.substr(0, wholeDigits), ",", "");
    plain += text.substr(wholeDigits);
    return Parse<Real>(plain);
}

template std::string General(float);
template std::string General(double);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);
template std::optional<float> ParseGrouped(std::string_view);
template std::optional<double> ParseGrouped(std::string_view);

}  // namespace tallygrid::number_text
