/*
 * Keeps dates and spans as 64-bit counts of microseconds, a date counting from the start of year
 * 1. A date's count stays at or above 0 and below `WholeRange`: the constructor refuses what does
 * not exist, and `operator+`, through which dates are moved, stops at the ends. The calendar
 * fields, `TimeOfDay` and `Format` are worked out from the count on each call.
 */
#include "engine/platform/date_time.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/platform/plain_text.h"

namespace tallygrid {
namespace {

// Units are in microseconds, and in 64 bits because a day, 86,400,000,000, does not fit in 32.
constexpr std::int64_t PerMillisecond = 1000;
constexpr std::int64_t PerSecond = 1000 * PerMillisecond;
constexpr std::int64_t PerMinute = 60 * PerSecond;
constexpr std::int64_t PerHour = 60 * PerMinute;
constexpr std::int64_t PerDay = 24 * PerHour;

constexpr int LastYear = 9999;
constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;
constexpr std::chrono::sys_days DayAfterLast = std::chrono::year(LastYear + 1) / 1 / 1;
// This is 3,652,059 days or about 3.2e17 microseconds, so adding two such lengths stays far from
// the limit of 64 bits.
constexpr std::int64_t WholeRange = (DayAfterLast - FirstDay).count() * PerDay;

constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

TimeSpan SpanOf(double count, std::int64_t unit) {
    // NaN would pass through the clamp, and `llround` has no usable result for it. Clamping before
    // rounding also turns infinity into a finite span.
    if (std::isnan(count)) return {};
    const double limit = WholeRange;
    return TimeSpan::FromMicroseconds(std::llround(std::clamp(count * unit, -limit, limit)));
}

std::chrono::sys_days DayOf(std::int64_t microseconds) {
    // Division cuts toward zero, which finds the right day only because a date's count is not
    // negative.
    return FirstDay + std::chrono::days(microseconds / PerDay);
}

std::chrono::year_month_day CalendarDate(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

bool Exists(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    // The plain ranges come first, since chrono's month and day hold only small numbers. `ok` then
    // refuses dates such as 29 February 2023.
    return within(year, 1, LastYear) && within(month, 1, 12) && within(day, 1, 31) && within(hour, 0, 23) &&
           within(minute, 0, 59) && within(second, 0, 59) && CalendarDate(year, month, day).ok();
}

std::optional<int> Field(DateTime time, char letter, std::size_t digits) {
    switch (letter) {
        // The year 2024 is 24 for "y" or "yy", and 2024 for longer runs.
        case 'y': return digits <= 2 ? time.Year() % 100 : time.Year();
        case 'M': return time.Month();
        case 'd': return time.Day();
        case 'H': return time.Hour();
        case 'm': return time.Minute();
        case 's': return time.Second();
        default: return std::nullopt;
    }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return SpanOf(seconds, PerSecond);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return SpanOf(minutes, PerMinute);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return SpanOf(hours, PerHour);
}
TimeSpan TimeSpan::FromDays(double days) {
    return SpanOf(days, PerDay);
}

// The four parts split one span: 93,784 seconds are 1 day, 2 hours, 3 minutes and 4 seconds. A
// negative span has negative parts, so -90 seconds are -1 minute and -30 seconds.
int TimeSpan::Days() const {
    return static_cast<int>(_microseconds / PerDay);
}
int TimeSpan::Hours() const {
    return static_cast<int>(_microseconds % PerDay / PerHour);
}
int TimeSpan::Minutes() const {
    return static_cast<int>(_microseconds % PerHour / PerMinute);
}
int TimeSpan::Seconds() const {
    return static_cast<int>(_microseconds % PerMinute / PerSecond);
}

double TimeSpan::TotalMilliseconds() const {
    return static_cast<double>(_microseconds) / PerMillisecond;
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(_microseconds) / PerSecond;
}
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(_microseconds) / PerMinute;
}
double TimeSpan::TotalHours() const {
    return static_cast<double>(_microseconds) / PerHour;
}
double TimeSpan::TotalDays() const {
    return static_cast<double>(_microseconds) / PerDay;
}
std::int64_t TimeSpan::WholeSeconds() const {
    return _microseconds / PerSecond;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    if (!Exists(year, month, day, hour, minute, second)) {
        throw std::out_of_range(
            fmt::format("There is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    const auto days = std::chrono::sys_days(CalendarDate(year, month, day)) - FirstDay;
    // One o'clock on the second day of year 1 is one `PerDay` and one `PerHour`, or
    // 90,000,000,000.
    _microseconds = days.count() * PerDay + hour * PerHour + minute * PerMinute + second * PerSecond;
}

DateTime DateTime::UnixEpoch() {
    return DateTime(1970, 1, 1);
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
    constexpr std::string_view Shape = "Sun, 06 Nov 1994 08:49:37 GMT";
    text = plain_text::Trim(text);
    // The length is tested first, so that the fixed positions read from here on exist.
    if (text.size() != Shape.size() || text[3] != ',' || !text.ends_with(" GMT")) return std::nullopt;

    const auto number = [&](std::size_t start, std::size_t digits) {
        // A number that cannot be read becomes -1, which `Exists` refuses in every field.
        return plain_text::ParseNumber<int>(text.substr(start, digits)).value_or(-1);
    };
    const int day = number(5, 2);
    // "Nov" at index 10 becomes 11. An unknown name gives the end, index 12, and so month 13,
    // which `Exists` refuses.
    const int month =
        1 + static_cast<int>(std::ranges::find(MonthNames, text.substr(8, 3)) - MonthNames.begin());
    const int year = number(12, 4);
    const int hour = number(17, 2);
    const int minute = number(20, 2);
    const int second = number(23, 2);
    // Checked here because the constructor would throw, while bad text is to give an empty result.
    if (!Exists(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

int DateTime::Year() const {
    return static_cast<int>(std::chrono::year_month_day(DayOf(_microseconds)).year());
}
int DateTime::Month() const {
    return static_cast<unsigned>(std::chrono::year_month_day(DayOf(_microseconds)).month());
}
int DateTime::Day() const {
    return static_cast<unsigned>(std::chrono::year_month_day(DayOf(_microseconds)).day());
}
int DateTime::Hour() const {
    return TimeOfDay().Hours();
}
int DateTime::Minute() const {
    return TimeOfDay().Minutes();
}
int DateTime::Second() const {
    return TimeOfDay().Seconds();
}

Weekday DateTime::DayOfWeek() const {
    // `c_encoding` counts from Sunday as 0, so `Weekday` must keep its order.
    return static_cast<Weekday>(std::chrono::weekday(DayOf(_microseconds)).c_encoding());
}

DateTime DateTime::Date() const {
    // Subtracting the time of day cannot pass the start of the range, as it is at most the whole
    // count.
    return *this - TimeOfDay();
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan::FromMicroseconds(_microseconds % PerDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return *this + TimeSpan::FromSeconds(seconds);
}
DateTime DateTime::AddMinutes(double minutes) const {
    return *this + TimeSpan::FromMinutes(minutes);
}
DateTime DateTime::AddHours(double hours) const {
    return *this + TimeSpan::FromHours(hours);
}
DateTime DateTime::AddDays(double days) const {
    // A day is a flat 24 hours here, and a fraction moves the time of day too.
    return *this + TimeSpan::FromDays(days);
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    bool isQuoted = false;
    while (!pattern.empty()) {
        const char letter = pattern.front();
        // When the rest is one repeated letter the search gives `npos`, so the run is cut to what
        // is left.
        const std::size_t run = std::min(pattern.find_first_not_of(letter), pattern.size());
        const std::optional<int> field = isQuoted ? std::nullopt : Field(*this, letter, run);
        if (field) {
            // The run's length is the least width, filled with zeros: "HH'h'mm" at 8:05 gives
            // "08h05".
            text += fmt::format("{:0{}}", *field, run);
        } else if (letter == '\'') {
            isQuoted = !isQuoted;
        } else {
            text += letter;
        }
        // Quotes and copied text advance by one character, so two quotes in a row write nothing,
        // and an unclosed quote copies the rest.
        pattern.remove_prefix(field ? run : 1);
    }
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum = *this;
    // The span is clamped rather than the sum, so the addition cannot overflow. A day added to the
    // last microsecond of year 9999 changes nothing.
    sum._microseconds += std::clamp(span.TotalMicroseconds(), -_microseconds, WholeRange - 1 - _microseconds);
    return sum;
}

TimeSpan DateTime::operator-(DateTime earlier) const {
    // Both counts lie within the range, so their difference needs no clamp.
    return TimeSpan::FromMicroseconds(_microseconds - earlier._microseconds);
}

}  // namespace tallygrid
