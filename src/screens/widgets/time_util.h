#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tallygrid {

// True Unix time, and lengths of time as a clock shows them.
class TimeUtil {
public:
    static constexpr std::int64_t OneM = 60;
    static constexpr std::int64_t OneH = 3600;
    static constexpr std::int64_t OneDay = 86400;

    static std::int64_t Timestamp();
    // The local midnight that began today.
    static std::int64_t TodayStamp();

    // Seconds in a pattern of `DateTime::Format`. Without one: "59s", "01:00", "01:00:00" or "25:00:00".
    // Nothing left is "0s".
    static std::string FormatTime(std::int64_t timestamp, std::string_view format = {});
};

}  // namespace tallygrid
