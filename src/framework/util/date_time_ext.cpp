#include "framework/util/date_time_ext.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/platform/plain_text.h"
#include "engine/platform/wall_clock.h"

namespace tallygrid {

DateTime DateTimeExt::BaseDataTime() {
    return DateTime(1970, 1, 1, 8);
}

std::int64_t DateTimeExt::ToTimeStamp(DateTime dateTime) {
    return (dateTime - BaseDataTime()).WholeSeconds();
}

DateTime DateTimeExt::ToDateTime(std::int64_t timeStamp) {
    return BaseDataTime().AddSeconds(static_cast<double>(timeStamp));
}

std::int64_t DateTimeExt::GetTimeSpan(std::int64_t timeStamp) {
    return ToTimeStamp(wall_clock::Now()) - timeStamp;
}

int DateTimeExt::GetDayOfWeek(DateTime dateTime) {
    constexpr int Sunday = 7;
    return dateTime.DayOfWeek() == Weekday::Sunday ? Sunday : static_cast<int>(dateTime.DayOfWeek());
}

std::int64_t DateTimeExt::GetDayStart(std::int64_t timeStamp) {
    return ToTimeStamp(ToDateTime(timeStamp).Date());
}

std::int64_t DateTimeExt::GetTimestampFromString(std::string_view timeString) {
    const std::vector<std::string> fields = plain_text::Split(timeString, ':');
    const std::optional<int> hours = plain_text::ParseNumber<int>(fields[0]);
    const std::optional<int> minutes =
        fields.size() > 1 ? plain_text::ParseNumber<int>(fields[1]) : std::nullopt;
    if (!hours || !minutes)
        throw std::invalid_argument(fmt::format("\"{}\" is not a time of day", timeString));
    return ToTimeStamp(wall_clock::Now().Date().AddHours(*hours).AddMinutes(*minutes));
}

}  // namespace tallygrid
