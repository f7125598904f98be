#pragma once

#include <vector>

#include "framework/json/json.h"

namespace tallygrid {

// A weekly window of local time in which adverts keep quiet. Days are numbered from Sunday, 0, and may wrap
// around the week; the hours do not wrap around midnight.
class AdShowTime {
public:
    // Reads [[startDay, endDay], [startHour, endHour]]. Throws when the array has another shape.
    explicit AdShowTime(const JArray& array);

    // False inside the window.
    bool IsShow() const;
    // The days from the one to the other, in the order of a week that starts on Monday.
    static std::vector<int> GetWeekDays(int startDay, int endDay);

    int StartDay;
    int EndDay;
    int StartHour;
    // The first hour after the window.
    int EndHour;
};

}  // namespace tallygrid
