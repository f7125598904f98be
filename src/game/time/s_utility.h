#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/date_time.h"

// Unix time stamps of the local clock, the bounds of the local day, and the text of countdowns.
//
// A stamp counts from the Unix epoch as the device's zone showed it in 1970, so it follows the local clock
// into summer time. Never compare one with a `DateTimeExt` stamp: the two agree only at UTC+8.
namespace tallygrid::SUtility {

inline constexpr std::int64_t ONE_DAY_SECONDS = 86400;

std::int64_t Stamp_TimeToStamp(DateTime time);
DateTime Stamp_StampToTime(std::int64_t stamp);
std::int64_t Stamp_NowDateTime();

// Whole days since 1970-01-01. The number changes at local midnight.
int Stamp_TimeToDayStamp(DateTime time);
int Stamp_NowDateDay();

std::int64_t Stamp_Date_00_00_00(DateTime day);
std::int64_t Stamp_Date_23_59_59(DateTime day);
std::int64_t Stamp_Today_00_00_00();
std::int64_t Stamp_Today_23_59_59();

// "mm:ss", or "hh:mm:ss" from an hour on. Exactly 0 gives the empty text.
std::string Kit_NumToTime(float seconds);

}  // namespace tallygrid::SUtility
