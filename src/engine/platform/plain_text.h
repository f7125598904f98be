#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plain operations on text that never depend on the locale. Letter case and white space are those of ASCII.
namespace tallygrid::plain_text {

std::string_view Trim(std::string_view text);

std::string ToLower(std::string_view text);
bool EqualIgnoreCase(std::string_view left, std::string_view right);

std::string ReplaceAll(std::string_view text, std::string_view before, std::string_view after);

// Empty pieces are kept, so there is always one piece more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

// Nothing unless the whole text, white space around it aside, is one decimal number that fits `Number`.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    const char* const end = text.data() + text.size();
    Number number{};
    const auto [stop, problem] = std::from_chars(text.data(), end, number);
    if (problem != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace tallygrid::plain_text
