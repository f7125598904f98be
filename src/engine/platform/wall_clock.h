#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/date_time.h"

// The device's clock and time zone. The clock follows the system's until it is held; from then on it moves
// only when told.
namespace tallygrid::wall_clock {

// The local time.
DateTime Now();
DateTime UtcNow();
std::int64_t UnixSeconds();

DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);

// Stops the clock at the given moment.
void Hold(DateTime utc);
void HoldAtUnixSeconds(std::int64_t seconds);

// Moves the clock either way, holding it first when it still runs.
void Advance(TimeSpan span);

// Takes an IANA name such as "Asia/Shanghai". Throws std::invalid_argument when the system has no such zone.
void SetTimeZone(const std::string& name);

// Returns to the system's clock and zone.
void Reset();

}  // namespace tallygrid::wall_clock
