#pragma once

#include <cstdint>

#include "client/core/saved_part.h"
#include "engine/core/signal.h"
#include "framework/json/j_object.h"

namespace tallygrid {

// A number that gains a point every `RestoreTime` seconds of the local clock until it reaches `MaxValue`. It
// stores a base value and the moment from which the refill counts, so it also refills while the game is
// closed. A change keeps the part of a point that is already earned.
class AutoRestoreValue : public Tracked {
public:
    // With `canOverflow` a change may take it above the maximum.
    AutoRestoreValue(bool canOverflow, int maxValue, int restoreTime);

    // Throws when a member is missing.
    // False, changing nothing, when "Value" or "RestoreStart" is missing or cannot be read; that is noted.
    bool Init(const SavedPart& json);
    JObject ToJson() const;

    int NowValue() const;
    // False, and nothing changes, when the value would fall below 0.
    bool ChangeValue(int delta);
    void SetValue(int value, bool isPlayAni);
    // `restoreStart` is a `DateTimeExt` stamp, or 0 for now.
    void SetValue(int value, std::int64_t restoreStart, bool isPlayAni);

    int MaxValue() const { return _maxValue; }
    int RestoreTime() const { return _restoreTime; }
    void SetConfig(int maxValue, int restoreTime);
    void SetMaxValue(int maxValue) { SetConfig(maxValue, _restoreTime); }
    void SetRestoreTime(int restoreTime) { SetConfig(_maxValue, restoreTime); }

    bool IsRestoring() const;
    bool IsReachMax() const { return NowValue() >= _maxValue; }
    // Seconds until the next point, and until the last. 0 when it is not refilling.
    int RestoreNextTime() const;
    int RestoreAllTime() const;

    // The old value, the new one, and `isPlayAni`. A refilled point is not announced.
    Signal<int, int, bool> OnChange;

private:
    std::int64_t SecondsRefilled() const;
    std::int64_t CurrentPointStart() const;
    void Store(int value, std::int64_t restoreStart);
    void AnnounceChangeFrom(int old, bool isPlayAni) const;

    bool _canOverflow;
    int _maxValue;
    int _restoreTime;
    int _value = 0;
    // Both 0 while nothing is to be refilled.
    std::int64_t _restoreStart = 0;
    std::int64_t _restoreEnd = 0;
};

}  // namespace tallygrid
