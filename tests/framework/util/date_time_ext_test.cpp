/*
 * Pins down conversions between dates and second counts, where second zero is 08:00 on 1 January
 * 1970. The second test sets the time zone and holds the clock, which is shared state, so it ends
 * with a reset.
 */
#include "framework/util/date_time_ext.h"

#include <gmock/gmock.h>

#include "framework/util/time_util.h"

namespace tallygrid {
namespace {

TEST(DateTimeExt, CountsWholeSecondsFromEightInTheMorning) {
    // Fractions are cut towards zero: 1.9 gives 1, and -0.5 gives 0, not -1.
    EXPECT_EQ(DateTimeExt::ToTimeStamp(DateTime(1970, 1, 1, 8).AddSeconds(1.9)), 1);
    EXPECT_EQ(DateTimeExt::ToTimeStamp(DateTime(1970, 1, 1, 8).AddSeconds(-0.5)), 0);
    EXPECT_EQ(DateTimeExt::ToTimeStamp(DateTime(2021, 1, 1)), 1'609'430'400);
    EXPECT_EQ(DateTimeExt::GetDayStart(0), -28'800);
    EXPECT_EQ(DateTimeExt::GetDayOfWeek(DateTime(2021, 1, 3)), 7);
    EXPECT_EQ(DateTimeExt::GetDayOfWeek(DateTime(2021, 1, 4)), 1);
}

TEST(DateTimeExt, ReadsTheLocalClockWhileTimeUtilReadsUniversalTime) {
    wall_clock::SetTimeZone("America/New_York");
    // Held at 03:00 universal time on 2 January, New York still shows 22:00 on 1 January. "9:30"
    // therefore lands on the first, 34,200 seconds after its midnight, and 22 hours have passed
    // since then.
    wall_clock::Hold(DateTime(2021, 1, 2, 3));
    EXPECT_EQ(DateTimeExt::GetTimestampFromString("9:30"), 1'609'430'400 + 34'200);
    EXPECT_EQ(DateTimeExt::GetTimeSpan(1'609'430'400), 22 * 3600);
    EXPECT_THROW(DateTimeExt::GetTimestampFromString("930"), std::invalid_argument);
    EXPECT_THROW(DateTimeExt::GetTimestampFromString("9:x"), std::invalid_argument);
    EXPECT_EQ(yutil::TimeUtil::FormatTime(yutil::TimeUtil::Timestamp()), "2021-01-02 03:00:00");
    wall_clock::Reset();
}

}  // namespace
}  // namespace tallygrid
