/*
 * Reads source files as trimmed lines that keep their place, and cuts and parses the pieces.
 * ReadLines builds on Split, and a failed ParseInt reports the place that its caller hands in.
 */
#include "content/source_lines.h"

#include <charconv>

#include <fmt/format.h>

#include "content/files.h"
#include "engine/platform/plain_text.h"

namespace tallygrid::content {

std::vector<std::string> SourceLine::Words() const {
    std::vector<std::string> words = Split(Text, ' ');
    std::erase(words, "");
    return words;
}

std::vector<SourceLine> ReadLines(const std::filesystem::path& file) {
    std::vector<SourceLine> lines;
    int row = 0;
    for (std::string& text : Split(ReadFile(file), '\n')) {
        ++row;
        // The row is counted before this skip, so places match the file. A line such as "#5" is
        // content, as no blank follows the sign.
        if (text.empty() || text == "#" || text.starts_with("# ")) continue;
        lines.push_back({{file, row}, std::move(text)});
    }
    return lines;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts = plain_text::Split(text, separator);
    for (std::string& part : parts) part = std::string(plain_text::Trim(part));
    return parts;
}

int ParseInt(std::string_view text, const Place& place, int base) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, base);
    // from_chars stops quietly at the first foreign character, so "12a" is caught only by the end
    // pointer. The error code covers empty text and numbers too large for int.
    if (result.ec != std::errc() || result.ptr != end) {
        throw ContentError(place, fmt::format("\"{}\" is not a whole number", text));
    }
    return number;
}

}  // namespace tallygrid::content
