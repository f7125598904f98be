#include "engine/platform/plain_text.h"

#include <algorithm>

namespace tallygrid::plain_text {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return text.substr(text.size());
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualIgnoreCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, Lower, Lower);
}

std::string ReplaceAll(std::string_view text, std::string_view before, std::string_view after) {
    if (before.empty()) return std::string(text);
    std::string result;
    for (auto found = text.find(before); found != std::string_view::npos; found = text.find(before)) {
        result.append(text.substr(0, found)).append(after);
        text.remove_prefix(found + before.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (auto found = text.find(separator); found != std::string_view::npos; found = text.find(separator)) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        words.push_back(text.substr(0, text.find_first_of(" \t\r\n")));
        text.remove_prefix(words.back().size());
    }
    return words;
}

}  // namespace tallygrid::plain_text
