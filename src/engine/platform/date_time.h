#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallygrid {

// A length of time in whole microseconds. It may be negative.
class TimeSpan {
public:
    constexpr TimeSpan() = default;

    static constexpr TimeSpan FromMicroseconds(std::int64_t count) { return TimeSpan(count); }

    // These round to a microsecond, and stop at ten thousand years either way.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    // The parts as a countdown shows them: 26 hours are 1 day and 2 hours.
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;

    constexpr std::int64_t TotalMicroseconds() const { return _microseconds; }
    double TotalMilliseconds() const;
    double TotalSeconds() const;
    double TotalMinutes() const;
    double TotalHours() const;
    double TotalDays() const;

    // The total seconds, cut toward zero.
    std::int64_t WholeSeconds() const;

    constexpr TimeSpan operator-() const { return TimeSpan(-_microseconds); }
    constexpr TimeSpan operator+(TimeSpan other) const {
        return TimeSpan(_microseconds + other._microseconds);
    }
    constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t microseconds) : _microseconds(microseconds) {}

    std::int64_t _microseconds = 0;
};

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// What a calendar and a clock show, from year 1 to year 9999, to the microsecond. It carries no time zone:
// `wall_clock` converts between local and universal readings. Arithmetic stops at the ends of the range.
class DateTime {
public:
    // The empty date: the first moment of year 1.
    constexpr DateTime() = default;

    // Throws std::out_of_range when there is no such date or time of day.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // 1970-01-01 00:00:00.
    static DateTime UnixEpoch();

    // Reads the date of an HTTP header, such as "Sun, 06 Nov 1994 08:49:37 GMT".
    static std::optional<DateTime> ParseHttpDate(std::string_view text);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    Weekday DayOfWeek() const;

    // The midnight that began this day, and the time since.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    // In `pattern` a run of y, M, d, H, m or s stands for that field with at least as many digits as the
    // run has letters ("yy" is the year within its century). Text in single quotes is copied, like all else.
    std::string Format(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime earlier) const;
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _microseconds = 0;
};

}  // namespace tallygrid
