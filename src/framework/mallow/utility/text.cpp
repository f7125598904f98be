/*
 * Stateless text helpers that join names, cut text into lines and turn field names into labels. A
 * label is built in one walk over the name, asking at each position whether a word starts there.
 */
#include "framework/mallow/utility/text.h"

#include <fmt/format.h>

#include "engine/platform/plain_text.h"
#include "framework/mallow/mallow_exception.h"

namespace tallygrid::mallow::Utility::Text {
namespace {

bool IsLowerAt(std::string_view text, std::size_t index) {
    return index < text.size() && text[index] >= 'a' && text[index] <= 'z';
}

// A capital starts a word when a lower-case letter stands on either side of it, so a run of
// capitals stays together: "HTTPServer" breaks only before the S and becomes "HTTP Server".
bool StartsWord(std::string_view text, std::size_t index) {
    const bool isCapital = text[index] >= 'A' && text[index] <= 'Z';
    return isCapital && ((index > 0 && IsLowerAt(text, index - 1)) || IsLowerAt(text, index + 1));
}

}  // namespace

std::string GetFullName(TypeId type, std::string_view name) {
    if (!type) throw MallowException("Type is invalid.");
    return name.empty() ? type.FullName() : fmt::format("{}.{}", type.FullName(), name);
}

std::vector<std::string> SplitToLines(std::string_view text) {
    // CR LF must go first, or its two characters would count as two breaks.
    const std::string uniform =
        plain_text::ReplaceAll(plain_text::ReplaceAll(text, "\r\n", "\n"), "\r", "\n");
    std::vector<std::string> lines = plain_text::Split(uniform, '\n');
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

std::string FieldNameForDisplay(std::string_view fieldName) {
    constexpr std::string_view Prefix = "m_";
    if (fieldName.starts_with(Prefix)) fieldName.remove_prefix(Prefix.size());
    std::string display;
    for (std::size_t index = 0; index < fieldName.size(); ++index) {
        if (StartsWord(fieldName, index)) display += ' ';
        display += fieldName[index];
    }
    // A leading capital, as in "MaxValue", has put a space in front, which goes here. If nothing
    // but white space is left, the search gives `npos` and the whole text is erased.
    return display.erase(0, display.find_first_not_of(" \t\n\v\f\r"));
}

}  // namespace tallygrid::mallow::Utility::Text
