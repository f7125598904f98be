#pragma once

#include <cstdint>
#include <string_view>

#include "engine/platform/date_time.h"

namespace tallygrid {

// The framework's time stamp: whole seconds from 1970-01-01 08:00:00 to a clock reading, with no conversion
// between zones. It equals Unix time only for a clock eight hours ahead of UTC, so never compare the two.
class DateTimeExt {
public:
    static DateTime BaseDataTime();

    static std::int64_t ToTimeStamp(DateTime dateTime);
    static DateTime ToDateTime(std::int64_t timeStamp);

    // The seconds from `timeStamp` to now on the local clock.
    static std::int64_t GetTimeSpan(std::int64_t timeStamp);

    // Monday is 1 and Sunday 7.
    static int GetDayOfWeek(DateTime dateTime);

    static std::int64_t GetDayStart(std::int64_t timeStamp);

    // The stamp of "H:M" today. Any other text throws std::invalid_argument.
    static std::int64_t GetTimestampFromString(std::string_view timeString);
};

}  // namespace tallygrid
