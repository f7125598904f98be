#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/platform/wall_clock.h"

// The screens have a `TimeUtil` of their own.
namespace tallygrid::yutil {

// True Unix time, shown as universal time.
class TimeUtil {
public:
    static constexpr std::string_view DefaultFormat = "yyyy-MM-dd HH:mm:ss";

    static std::int64_t Timestamp() { return wall_clock::UnixSeconds(); }

    // A fraction of a second is cut toward zero.
    static std::string FormatTime(double timestamp, std::string_view format = DefaultFormat) {
        return DateTime::UnixEpoch().AddSeconds(std::trunc(timestamp)).Format(format);
    }
};

}  // namespace tallygrid::yutil
