#pragma once

#include "client/core/saved_part.h"
#include "engine/platform/date_time.h"
#include "framework/json/j_object.h"
#include "game/progress/content_rows.h"

namespace tallygrid {

struct ChestReward {
    int Gold = 0;
    int Diamond = 0;
};

// A chest won on an adventure map. Its rewards are drawn when it is made, and its wait is counted on the
// progress module's network clock.
struct AdventureBox {
    AdventureBox() = default;
    // A new chest, won now. Throws std::invalid_argument when the tables have no such kind.
    explicit AdventureBox(int boxID);
    AdventureBox(const AdventureBoxData& kind, DateTime getTime);

    // Seconds still to wait; ready at 0 or less.
    float GetLeftTime(DateTime curTime) const;
    // For a watched video.
    void SpeedUp(float deltaTime);
    void KeyClearOpenTime();
    // What it pays as it stands, which depends on whether a key has opened it.
    ChestReward Reward() const;

    void InitInfo(const SavedPart& json);
    JObject ToJson() const;

    int BoxID = 0;
    DateTime GetTime;
    // Seconds from `GetTime`.
    float OpenTime = 0;
    bool UseKey = false;
    bool WatchAds = false;
    int GoldNum = 0;
    int DiamondNum = 0;
    // What it pays instead when opened with a key.
    int GoldNum_Key = 0;
    int DiamondNum_Key = 0;
    // Tells it from every other chest of this run, whichever slot it moves to. Not saved.
    int Serial = ++_lastSerial;

private:
    static inline int _lastSerial = 0;
};

}  // namespace tallygrid
