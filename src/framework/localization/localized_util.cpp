/*
 * Swaps line breaks for a placeholder and back, and tests which scripts a text contains. The way
 * back gives CR LF whatever the line break was before.
 */
#include "framework/localization/localized_util.h"

#include <algorithm>

#include "engine/platform/plain_text.h"
#include "engine/platform/utf8.h"
#include "framework/util/string_utility.h"

namespace tallygrid {

std::string LocalizedUtil::RecoverNewLine(std::string_view text) {
    return plain_text::ReplaceAll(text, NEWLINE_PLACEHOLDER, "\r\n");
}

std::string LocalizedUtil::ReplaceNewLine(std::string_view text) {
    std::string replaced(text);
    // CR LF must come first: replacing "\r" before it would turn one break into two placeholders.
    for (const char* lineBreak : {"\r\n", "\r", "\n"}) {
        replaced = plain_text::ReplaceAll(replaced, lineBreak, NEWLINE_PLACEHOLDER);
    }
    return replaced;
}

bool LocalizedUtil::ContainChinese(std::string_view text) {
    return std::ranges::any_of(utf8::Decode(text), StringUtility::IsChinese);
}

bool LocalizedUtil::ContainChineseOrEnglish(std::string_view text) {
    // Bytes of multi-byte UTF-8 characters lie above this range, so they never match.
    const auto isLetter = [](char byte) { return byte >= 'a' && byte <= 'z'; };
    return ContainChinese(text) || std::ranges::any_of(plain_text::ToLower(text), isLetter);
}

}  // namespace tallygrid
