/*
 * Computes a refilling number from a base value and a start time instead of running a timer. Reads
 * go through NowValue, which adds the points that the elapsed time has earned. Writes go through
 * Store, which sets a new base and start and works out when the refill will be full. The writers
 * take the old value before Store, since the old base is gone afterwards.
 */
#include "game/player/auto_restore_value.h"

#include <algorithm>
#include <limits>

#include "engine/platform/wall_clock.h"
#include "framework/util/date_time_ext.h"

namespace tallygrid {
namespace {

std::int64_t Now() {
    return DateTimeExt::ToTimeStamp(wall_clock::Now());
}

int Narrow(std::int64_t number) {
    return static_cast<int>(std::min<std::int64_t>(number, std::numeric_limits<int>::max()));
}

// The time is a divisor in NowValue, so zero must never get in.
int CheckedRestoreTime(int restoreTime) {
    if (restoreTime <= 0) throw std::invalid_argument("the time to restore a point must be above 0");
    return restoreTime;
}

}  // namespace

AutoRestoreValue::AutoRestoreValue(bool canOverflow, int maxValue, int restoreTime)
    : _canOverflow(canOverflow), _maxValue(maxValue), _restoreTime(CheckedRestoreTime(restoreTime)) {}

bool AutoRestoreValue::Init(const SavedPart& json) {
    if (!json.Require({"Value", "RestoreStart"})) return false;
    const std::optional<int> value = json.GetAmount("Value");
    const std::optional<std::int64_t> restoreStart = json.GetLong("RestoreStart");
    if (!value || !restoreStart) return false;
    SetValue(*value, *restoreStart, true);
    return true;
}

JObject AutoRestoreValue::ToJson() const {
    return {{"Value", _value}, {"RestoreStart", _restoreStart}};
}

// With a base of 10, 300 seconds a point and 700 seconds gone, this gives 10 + 700 / 300 = 12. A
// value without a refill start is returned uncapped, which keeps an overflow above the maximum.
int AutoRestoreValue::NowValue() const {
    if (_restoreStart == 0) return _value;
    return static_cast<int>(std::min<std::int64_t>(_value + SecondsRefilled() / _restoreTime, _maxValue));
}

bool AutoRestoreValue::ChangeValue(int delta) {
    const int old = NowValue();
    const std::int64_t sum = std::int64_t{old} + delta;
    if (sum < 0) return false;
    // In the example of NowValue, spending 3 stores 9 with a start 100 seconds ago, so the next
    // point still comes in 200 seconds.
    Store(Narrow(sum), CurrentPointStart());
    OnChange.Emit(old, Narrow(sum), false);
    return true;
}

void AutoRestoreValue::SetValue(int value, bool isPlayAni) {
    SetValue(value, CurrentPointStart(), isPlayAni);
}

void AutoRestoreValue::SetValue(int value, std::int64_t restoreStart, bool isPlayAni) {
    const int old = NowValue();
    Store(value, restoreStart);
    AnnounceChangeFrom(old, isPlayAni);
}

void AutoRestoreValue::SetConfig(int maxValue, int restoreTime) {
    const int old = NowValue();
    // Checked before the maximum is assigned, so a bad time throws with nothing changed.
    _restoreTime = CheckedRestoreTime(restoreTime);
    _maxValue = maxValue;
    Store(_value, _restoreStart);
    AnnounceChangeFrom(old, false);
}

bool AutoRestoreValue::IsRestoring() const {
    return _restoreStart != 0 && Now() < _restoreEnd;
}

int AutoRestoreValue::RestoreNextTime() const {
    return IsRestoring() ? _restoreTime - static_cast<int>(SecondsRefilled() % _restoreTime) : 0;
}

int AutoRestoreValue::RestoreAllTime() const {
    return IsRestoring() ? Narrow(_restoreEnd - Now()) : 0;
}

// A clock that was set back refills nothing, and takes nothing away.
std::int64_t AutoRestoreValue::SecondsRefilled() const {
    return std::max<std::int64_t>(Now() - _restoreStart, 0);
}

// When the point that is being earned began. Time spent full earns nothing.
std::int64_t AutoRestoreValue::CurrentPointStart() const {
    if (!IsRestoring()) return 0;
    const std::int64_t now = Now();
    // A start that lies ahead, after the clock was set back, becomes now. Otherwise the whole
    // points are dropped: 700 % 300 leaves a start 100 seconds ago.
    return now < _restoreStart ? now : now - (now - _restoreStart) % _restoreTime;
}

void AutoRestoreValue::Store(int value, std::int64_t restoreStart) {
    _value = _canOverflow ? value : std::min(value, _maxValue);
    if (_value >= _maxValue) {
        _restoreStart = 0;
        _restoreEnd = 0;
        return;
    }
    _restoreStart = restoreStart != 0 ? restoreStart : Now();
    // The product is taken in 64 bits. From 10 to 50 at 300 seconds a point it is 12000 seconds.
    _restoreEnd = _restoreStart + (std::int64_t{_maxValue} - _value) * _restoreTime;
}

void AutoRestoreValue::AnnounceChangeFrom(int old, bool isPlayAni) const {
    const int now = NowValue();
    if (now != old) OnChange.Emit(old, now, isPlayAni);
}

}  // namespace tallygrid
