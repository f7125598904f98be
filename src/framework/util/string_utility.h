#pragma once

#include <string>
#include <string_view>

namespace tallygrid {

// Breaking and testing text that mixes Chinese with Latin script.
class StringUtility {
public:
    // Puts `symbol` before each character at which a line grows wider than `lineLength`. A Chinese character
    // is two wide, and any other as wide as its count of 16-bit units; the first character of a line is not
    // counted. A break never falls inside a character.
    static std::string BreakLongString(std::string_view subjectString, int lineLength,
                                       char32_t symbol = '\n');

    static std::string Replace(std::string_view text, std::string_view before, std::string_view after);

    static bool IsChinese(char32_t character);
};

}  // namespace tallygrid
