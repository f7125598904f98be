/*
 * Writes a time as its two largest fitting units: days and hours, hours and minutes, or minutes
 * and seconds.
 */
#include "screens/widgets/countdown_text.h"

#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "screens/widgets/time_util.h"

namespace tallygrid {

std::string CountdownText(std::int64_t seconds) {
    const auto inUnits = [seconds](const char* key, std::int64_t large, std::int64_t small) {
        // In the minutes form, 125 seconds give 2 and 5.
        return LocalizedUtil::T(key, seconds / large, seconds % large / small);
    };
    // The comparison is strict, so exactly one day is written as 24 hours and 0 minutes.
    if (seconds > TimeUtil::OneDay) {
        return inUnits(LString::UI_WEEKLYTASK_COUNTDOWN_DAY, TimeUtil::OneDay, TimeUtil::OneH);
    }
    if (seconds > TimeUtil::OneH) {
        return inUnits(LString::UI_WEEKLYTASK_COUNTDOWN_HOUR, TimeUtil::OneH, TimeUtil::OneM);
    }
    return inUnits(LString::UI_WEEKLYTASK_COUNTDOWN_MINUTE, TimeUtil::OneM, 1);
}

}  // namespace tallygrid
