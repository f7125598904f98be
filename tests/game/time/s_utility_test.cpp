/*
 * Checks the game's time stamps, its day number and its countdown text. The stamp and day tests
 * set a zone and then hold the clock at a fixed moment, so their results do not depend on the
 * machine or the hour. The fixture resets that shared clock after each test.
 */
#include "game/time/s_utility.h"

#include <gmock/gmock.h>

#include "engine/platform/wall_clock.h"
#include "framework/util/date_time_ext.h"

namespace tallygrid {
namespace {

class SUtilityTest : public testing::Test {
protected:
    ~SUtilityTest() override { wall_clock::Reset(); }
};

TEST_F(SUtilityTest, StampsAreUnixTimeOnTheZonesWinterOffset) {
    // Berlin in July is two hours ahead of UTC, but its winter offset is one hour, so the stamp
    // runs 3600 seconds ahead of Unix time. The framework's stamp takes local time as eight hours
    // ahead, which leaves 8 - 1 = 7 hours between the two.
    const struct {
        const char* Zone;
        int AheadOfUnix;
        int AheadOfFramework;
    } cases[] = {{"UTC", 0, 8 * 3600}, {"Asia/Shanghai", 0, 0}, {"Europe/Berlin", 3600, 7 * 3600}};
    for (const auto& zone : cases) {
        SCOPED_TRACE(zone.Zone);
        wall_clock::SetTimeZone(zone.Zone);
        wall_clock::Hold(DateTime(2025, 7, 1, 10, 30, 15));
        const std::int64_t stamp = SUtility::Stamp_NowDateTime();
        EXPECT_EQ(stamp - wall_clock::UnixSeconds(), zone.AheadOfUnix);
        EXPECT_EQ(stamp - DateTimeExt::ToTimeStamp(wall_clock::Now()), zone.AheadOfFramework);
        EXPECT_EQ(SUtility::Stamp_StampToTime(stamp), wall_clock::Now());
        EXPECT_EQ(SUtility::Stamp_StampToTime(SUtility::Stamp_Today_00_00_00()), DateTime(2025, 7, 1));
        EXPECT_EQ(SUtility::Stamp_Today_23_59_59() - SUtility::Stamp_Today_00_00_00(), 86399);
    }
}

TEST_F(SUtilityTest, TheDayNumberChangesAtLocalMidnight) {
    wall_clock::SetTimeZone("Asia/Shanghai");
    // The held moment counts as UTC: in Shanghai, eight hours ahead, it is 23:59:59 on 10 January,
    // day 9 when 1 January is day 0.
    wall_clock::Hold(DateTime(1970, 1, 10, 15, 59, 59));
    EXPECT_EQ(SUtility::Stamp_NowDateDay(), 9);
    wall_clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(SUtility::Stamp_NowDateDay(), 10);
}

TEST_F(SUtilityTest, CountdownsShowHoursOnlyWhenThereAreAny) {
    // Fractions are cut, not rounded, so 3599.7 stays at 59:59. Hours run on past a day: 90061
    // seconds are 25 hours, one minute and one second.
    const std::pair<float, const char*> cases[] = {{0, ""},
                                                   {0.5f, "00:00"},
                                                   {59, "00:59"},
                                                   {3599.7f, "59:59"},
                                                   {3600, "01:00:00"},
                                                   {90061, "25:01:01"},
                                                   {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(SUtility::Kit_NumToTime(seconds), text);
}

}  // namespace
}  // namespace tallygrid
