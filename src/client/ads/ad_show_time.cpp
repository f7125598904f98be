/*
 * Decides whether adverts may show now by testing the current weekday and hour against a
 * configured quiet window.
 */
#include "client/ads/ad_show_time.h"

#include <algorithm>
#include <array>

#include "engine/platform/wall_clock.h"

namespace tallygrid {

AdShowTime::AdShowTime(const JArray& array)
    : StartDay(array[0][0].AsInt()),
      EndDay(array[0][1].AsInt()),
      StartHour(array[1][0].AsInt()),
      EndHour(array[1][1].AsInt()) {}

bool AdShowTime::IsShow() const {
    const DateTime now = wall_clock::Now();
    const bool isQuietDay =
        std::ranges::count(GetWeekDays(StartDay, EndDay), static_cast<int>(now.DayOfWeek()));
    return !isQuietDay || now.Hour() < StartHour || now.Hour() >= EndHour;
}

std::vector<int> AdShowTime::GetWeekDays(int startDay, int endDay) {
    static constexpr std::array AllWeekDays{1, 2, 3, 4, 5, 6, 0};
    const auto start = std::ranges::find(AllWeekDays, startDay);
    const auto end = std::ranges::find(AllWeekDays, endDay);
    // An unknown day number gives an empty list, so IsShow is then true at every hour.
    if (start == AllWeekDays.end() || end == AllWeekDays.end()) return {};
    if (start <= end) return {start, end + 1};

    // A range that wraps puts the end's days first: 6 to 1 gives {1}, then {6, 0} is appended.
    std::vector<int> days(AllWeekDays.begin(), end + 1);
    days.insert(days.end(), start, AllWeekDays.end());
    return days;
}

}  // namespace tallygrid
