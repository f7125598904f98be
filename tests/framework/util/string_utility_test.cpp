/*
 * Checks where long text is broken when wide characters take more room than letters.
 */
#include "framework/util/string_utility.h"

#include <gmock/gmock.h>

namespace tallygrid {
namespace {

TEST(StringUtility, BreaksLinesByWidth) {
    // Counting a letter as 1 and a wide character as 2, a line ends once it exceeds the limit: ABC
    // is 3 against 2.
    EXPECT_EQ(StringUtility::BreakLongString("ABCDEFGH", 2), "ABC\nDEF\nGH");
    EXPECT_EQ(StringUtility::BreakLongString("一二三四五", 3, '|'), "一二|三四|五");
    EXPECT_EQ(StringUtility::BreakLongString("A😀B😀", 2), "A😀\nB😀");
    EXPECT_EQ(StringUtility::BreakLongString("", 3), "");
}

}  // namespace
}  // namespace tallygrid
