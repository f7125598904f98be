/*
 * Covers calendar arithmetic, formatting, the limits of the range, HTTP dates and the fields of a
 * time span, mostly with values at an edge, such as a leap day or a fraction of a second.
 */
#include "engine/platform/date_time.h"

#include <limits>

#include <gmock/gmock.h>

namespace tallygrid {
namespace {

TEST(DateTime, CountsThroughTheCalendar) {
    // 45.5 seconds after 23:59:30 is 00:00:15.5 on the leap day; the format drops the half second.
    const DateTime leapDay = DateTime(2024, 2, 28, 23, 59, 30).AddSeconds(45.5);
    EXPECT_EQ(leapDay.Format(), "2024-02-29 00:00:15");
    EXPECT_EQ(leapDay.Format("yy-M-d ss's'"), "24-2-29 15s");
    EXPECT_EQ(leapDay.DayOfWeek(), Weekday::Thursday);
    EXPECT_EQ(leapDay.Date(), DateTime(2024, 2, 29));
    EXPECT_EQ((DateTime(2021, 1, 1) - DateTime::UnixEpoch()).WholeSeconds(), 1'609'459'200);
    EXPECT_EQ(DateTime().Format(), "0001-01-01 00:00:00");
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
}

TEST(DateTime, StopsAtTheEndsOfItsRange) {
    EXPECT_EQ(DateTime().AddDays(-1), DateTime());
    // Overshooting stops at the last second of year 9999, and adding NaN leaves the date as it
    // was.
    EXPECT_EQ(DateTime::UnixEpoch().AddSeconds(1e300).Format(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime::UnixEpoch().AddSeconds(std::numeric_limits<double>::quiet_NaN()),
              DateTime::UnixEpoch());
}

TEST(DateTime, ReadsHttpDates) {
    EXPECT_EQ(DateTime::ParseHttpDate("Sun, 06 Nov 1994 08:49:37 GMT"), DateTime(1994, 11, 6, 8, 49, 37));
    // In order: no text, a 31st of November, an unknown month, a letter among the digits, and a
    // zone other than GMT.
    for (const char* text : {"", "Sun, 31 Nov 1994 08:49:37 GMT", "Sun, 06 Now 1994 08:49:37 GMT",
                             "Sun, 06 Nov 1994 08:4x:37 GMT", "Sun, 06 Nov 1994 08:49:37 CET"}) {
        EXPECT_FALSE(DateTime::ParseHttpDate(text)) << text;
    }
}

TEST(TimeSpan, SplitsIntoTheFieldsOfACountdown) {
    // 86,400 + 7,200 + 180 + 4.9 seconds. The fraction is cut towards zero, so the negated span
    // gives -93,784 and not -93,785.
    const TimeSpan span = TimeSpan::FromSeconds(93'784.9);
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(1, 2, 3, 4));
    EXPECT_EQ((-span).WholeSeconds(), -93'784);
}

}  // namespace
}  // namespace tallygrid
