/*
 * Checks conversion between UTF-8, UTF-16 and UTF-32, for sound text and for malformed bytes.
 */
#include "engine/platform/utf8.h"

#include <gmock/gmock.h>

namespace tallygrid {
namespace {

TEST(Utf8, ConvertsCharactersOfEveryLength) {
    EXPECT_EQ(utf8::Decode("aé格😀"), U"aé格😀");
    EXPECT_EQ(utf8::Encode(U"aé格😀"), "aé格😀");
    EXPECT_EQ(utf8::ToUtf16("aé格😀"), u"aé格😀");
}

TEST(Utf8, ReplacesEachMalformedByte) {
    for (const std::string bytes :
         {"\x80", "\xC0\xAF", "\xE6\xA0", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        // One replacement stands for one byte, not for one sequence: \xED\xA0\x80 gives three, and
        // an "a" after it is still read.
        const std::u32string replaced(bytes.size(), utf8::Replacement);
        EXPECT_EQ(utf8::Decode(bytes), replaced);
        EXPECT_EQ(utf8::Decode(bytes + "a"), replaced + U"a");
    }
}

}  // namespace
}  // namespace tallygrid
