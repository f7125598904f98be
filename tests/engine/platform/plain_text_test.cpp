/*
 * Pins down how strictly numbers are read and that empty fields survive a split.
 */
#include "engine/platform/plain_text.h"

#include <gmock/gmock.h>

namespace tallygrid {
namespace {

TEST(PlainText, ParsesOnlyAWholeNumberThatFits) {
    EXPECT_EQ(plain_text::ParseNumber<int>(" +12\r\n"), 12);
    EXPECT_EQ(plain_text::ParseNumber<double>("-1.5E+2"), -150);
    // 2147483648 is one more than a 32-bit int holds, so overflow is refused and not wrapped.
    for (const char* text : {"", " ", "1x", "1.5", "+-1", "2147483648"}) {
        EXPECT_FALSE(plain_text::ParseNumber<int>(text)) << text;
    }
}

TEST(PlainText, SplitsAndReplaces) {
    EXPECT_THAT(plain_text::Split(",a,,b", ','), testing::ElementsAre("", "a", "", "b"));
    EXPECT_EQ(plain_text::ReplaceAll("a/b/", "/", "//"), "a//b//");
}

}  // namespace
}  // namespace tallygrid
