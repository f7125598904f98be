/*
 * Checks that preferences go with the data folder selected through device, and that their file
 * survives odd contents. The tests select a folder, store or write values, and read them back, two
 * of them after a turn in another folder. PreferencesSpelt repeats one round trip for several line
 * endings, with and without a byte-order mark.
 */
#include "engine/platform/preferences.h"

#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace tallygrid {
namespace {

TEST(Preferences, BelongToTheirDataFolder) {
    const TempFolder first;
    const TempFolder second;
    // The length is given because the text holds a zero byte: read as a C string it would end
    // after 7 of its 11 bytes.
    const std::string awkward("a=b\n%41\0格", 11);
    device::SetDataFolder(first.Path());
    preferences::SetString(awkward, awkward);
    preferences::SetInt("kept", -3);
    preferences::SetInt("deleted", 1);
    preferences::DeleteKey("deleted");

    device::SetDataFolder(second.Path());
    // 7 is the fallback; -3 here would mean that the first folder's value had leaked across.
    EXPECT_EQ(preferences::GetInt("kept", 7), 7);

    device::SetDataFolder(first.Path());
    EXPECT_EQ(preferences::GetString(awkward), awkward);
    EXPECT_EQ(preferences::GetInt("kept"), -3);
    EXPECT_FALSE(preferences::HasKey("deleted"));
}

TEST(Preferences, ADamagedFileIsNamedAndItsSoundLinesAreKept) {
    const TempFolder folder;
    LogCapture log;
    files::Replace(folder / "Preferences", "a=1\n\xFF%%junk\nb=2\n");
    device::SetDataFolder(folder.Path());

    // The sum is 3 only if the lines on both sides of the damaged one were read.
    EXPECT_EQ(preferences::GetInt("a") + preferences::GetInt("b"), 3);
    EXPECT_THAT(log.Errors, testing::ElementsAre(testing::HasSubstr((folder / "Preferences").string())));
}

struct Spelling {
    const char* Name;
    const char* ByteOrderMark;
    const char* LineEnd;
};

class PreferencesSpelt : public testing::TestWithParam<Spelling> {};

// As an editor on another system may leave the file: every value is read as it was written, the first key
// too.
TEST_P(PreferencesSpelt, AreReadWhole) {
    const TempFolder folder;
    const TempFolder other;
    LogCapture log;
    device::SetDataFolder(folder.Path());
    preferences::SetString("UDID", "4c1d-77");
    preferences::SetInt("count", 12);
    const std::string written = files::Read(folder / "Preferences");
    // A byte-order mark is put right before this key, so the key has to come first for the mark to
    // matter.
    ASSERT_TRUE(written.starts_with("UDID="));
    std::string spelt = GetParam().ByteOrderMark;
    for (const char byte : written)
        spelt += byte == '\n' ? std::string(GetParam().LineEnd) : std::string(1, byte);
    files::Replace(folder / "Preferences", spelt);
    device::SetDataFolder(other.Path());
    EXPECT_FALSE(preferences::HasKey("UDID"));

    device::SetDataFolder(folder.Path());
    EXPECT_EQ(preferences::GetString("UDID"), "4c1d-77");
    EXPECT_EQ(preferences::GetInt("count"), 12);
    EXPECT_TRUE(log.Errors.empty());
}

INSTANTIATE_TEST_SUITE_P(
    With, PreferencesSpelt,
    testing::Values(Spelling{"LineFeeds", "", "\n"}, Spelling{"CarriageReturnsAndLineFeeds", "", "\r\n"},
                    Spelling{"LoneCarriageReturns", "", "\r"},
                    Spelling{"AByteOrderMark", "\xEF\xBB\xBF", "\n"},
                    Spelling{"AByteOrderMarkAndLoneCarriageReturns", "\xEF\xBB\xBF", "\r"}),
    [](const testing::TestParamInfo<Spelling>& spelling) { return spelling.param.Name; });

}  // namespace
}  // namespace tallygrid
