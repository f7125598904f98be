/*
 * Reads the wall clock as Unix seconds, and formats a length of time as the moment that lies so
 * far after the epoch.
 */
#include "screens/widgets/time_util.h"

#include <fmt/format.h>

#include "engine/platform/wall_clock.h"

namespace tallygrid {

std::int64_t TimeUtil::Timestamp() {
    return wall_clock::UnixSeconds();
}

std::int64_t TimeUtil::TodayStamp() {
    return (wall_clock::ToUtc(wall_clock::Now().Date()) - DateTime::UnixEpoch()).WholeSeconds();
}

std::string TimeUtil::FormatTime(std::int64_t timestamp, std::string_view format) {
    if (timestamp <= 0) return "0s";
    const DateTime time = DateTime::UnixEpoch().AddSeconds(static_cast<double>(timestamp));
    if (!format.empty()) return time.Format(format);
    if (timestamp < OneM) return time.Format("ss's'");
    if (timestamp < OneH) return time.Format("mm:ss");
    // The hours are divided out because a time of day starts again after 24 hours: 90000 seconds
    // give 25 and "00:00".
    return fmt::format("{:02}:{}", timestamp / OneH, time.Format("mm:ss"));
}

}  // namespace tallygrid
