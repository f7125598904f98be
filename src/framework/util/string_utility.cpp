/*
 * Wraps text by decoded characters rather than bytes, and hands replacement on to the plain text
 * helper.
 */
#include "framework/util/string_utility.h"

#include "engine/platform/plain_text.h"
#include "engine/platform/utf8.h"

namespace tallygrid {
namespace {

// UTF-16 spells a character beyond U+FFFF with two units.
int UnitsOf(char32_t character) {
    constexpr char32_t FirstPaired = 0x10000;
    return character >= FirstPaired ? 2 : 1;
}

}  // namespace

std::string StringUtility::BreakLongString(std::string_view subjectString, int lineLength, char32_t symbol) {
    std::string broken;
    int width = 0;
    for (const char32_t character : utf8::Decode(subjectString)) {
        // With a `lineLength` of 4, Chinese text breaks before the fourth character: the first
        // adds nothing, the next two reach 4, and the fourth makes 6.
        if (!broken.empty()) {
            width += IsChinese(character) ? 2 : UnitsOf(character);
            if (width > lineLength) {
                utf8::Append(broken, symbol);
                width = 0;
            }
        }
        utf8::Append(broken, character);
    }
    return broken;
}

std::string StringUtility::Replace(std::string_view text, std::string_view before, std::string_view after) {
    return plain_text::ReplaceAll(text, before, after);
}

bool StringUtility::IsChinese(char32_t character) {
    // Both ends are included. An ideograph outside the range, such as U+3400, counts as one wide.
    return character >= U'\u4E00' && character <= U'\u9FA5';
}

}  // namespace tallygrid
