/*
 * Converts between dates and stamps by measuring from one local epoch, and builds the day's bounds
 * on top of that.
 */
#include "game/time/s_utility.h"

#include <fmt/core.h>

#include "engine/platform/wall_clock.h"

namespace tallygrid::SUtility {
namespace {

constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;

DateTime LocalEpoch() {
    return wall_clock::ToLocal(DateTime::UnixEpoch());
}

}  // namespace

std::int64_t Stamp_TimeToStamp(DateTime time) {
    return (time - LocalEpoch()).WholeSeconds();
}

DateTime Stamp_StampToTime(std::int64_t stamp) {
    return LocalEpoch().AddSeconds(static_cast<double>(stamp));
}

std::int64_t Stamp_NowDateTime() {
    return Stamp_TimeToStamp(wall_clock::Now());
}

// Measured from plain midnight, not from `LocalEpoch`: at UTC+8 that one reads 08:00, and the day
// number would change at eight in the morning.
int Stamp_TimeToDayStamp(DateTime time) {
    return (time - DateTime::UnixEpoch()).Days();
}

int Stamp_NowDateDay() {
    return Stamp_TimeToDayStamp(wall_clock::Now());
}

std::int64_t Stamp_Date_00_00_00(DateTime day) {
    return Stamp_TimeToStamp(day.Date());
}

std::int64_t Stamp_Date_23_59_59(DateTime day) {
    return Stamp_Date_00_00_00(day) + ONE_DAY_SECONDS - 1;
}

std::int64_t Stamp_Today_00_00_00() {
    return Stamp_Date_00_00_00(wall_clock::Now());
}

std::int64_t Stamp_Today_23_59_59() {
    return Stamp_Date_23_59_59(wall_clock::Now());
}

// 3725 leaves 125 within the hour, which gives "02:05", and one whole hour in front makes
// "01:02:05". Zero is tested before the fraction is cut off, so 0.5 gives "00:00" and not the
// empty text.
std::string Kit_NumToTime(float seconds) {
    if (seconds == 0) return {};
    const auto whole = static_cast<std::int64_t>(seconds);
    const std::string withinHour =
        fmt::format("{:02}:{:02}", whole % SecondsPerHour / SecondsPerMinute, whole % SecondsPerMinute);
    return whole < SecondsPerHour ? withinHour : fmt::format("{:02}:{}", whole / SecondsPerHour, withinHour);
}

}  // namespace tallygrid::SUtility
