#include "engine/platform/wall_clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>

#include "engine/platform/files.h"

namespace tallygrid::wall_clock {
namespace {

constexpr const char* ZoneVariable = "TZ";
constexpr const char* ZoneFolder = "/usr/share/zoneinfo/";

std::optional<DateTime> heldUtc;

std::optional<std::string> CurrentZone() {
    const char* name = std::getenv(ZoneVariable);
    return name ? std::optional<std::string>(name) : std::nullopt;
}

const std::optional<std::string> SystemZone = CurrentZone();

void UseZone(const std::optional<std::string>& name) {
    if (name) {
        setenv(ZoneVariable, name->c_str(), 1);
    } else {
        unsetenv(ZoneVariable);
    }
    tzset();
}

TimeSpan OffsetAt(DateTime utc) {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).WholeSeconds();
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return TimeSpan::FromSeconds(fields.tm_gmtoff);
}

}  // namespace

DateTime Now() {
    return ToLocal(UtcNow());
}

DateTime UtcNow() {
    if (heldUtc) return *heldUtc;
    const auto now = std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
    return DateTime::UnixEpoch() + TimeSpan::FromMicroseconds(now.time_since_epoch().count());
}

std::int64_t UnixSeconds() {
    return (UtcNow() - DateTime::UnixEpoch()).WholeSeconds();
}

DateTime ToLocal(DateTime utc) {
    return utc + OffsetAt(utc);
}

DateTime ToUtc(DateTime local) {
    // The offset depends on the moment sought. The estimate is wrong only near a change of the clocks.
    const DateTime estimate = local - OffsetAt(local);
    return local - OffsetAt(estimate);
}

void Hold(DateTime utc) {
    heldUtc = utc;
}

void HoldAtUnixSeconds(std::int64_t seconds) {
    Hold(DateTime::UnixEpoch().AddSeconds(static_cast<double>(seconds)));
}

void Advance(TimeSpan span) {
    Hold(UtcNow() + span);
}

void SetTimeZone(const std::string& name) {
    if (!files::Exists(ZoneFolder + name)) throw std::invalid_argument("Unknown time zone: " + name);
    UseZone(name);
}

void Reset() {
    heldUtc.reset();
    UseZone(SystemZone);
}

}  // namespace tallygrid::wall_clock
