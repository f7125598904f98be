#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/core/base_module.h"
#include "client/core/saved_part.h"

namespace tallygrid {

// Starts the game-service client, hands every `StatEvent` to the host, and keeps a small record of play for
// today and the days before.
class AnalytcsModule : public BaseModule {
public:
    // The past days that are saved.
    static constexpr size_t SaveDay = 3;

    void Init(const JsonLiteDB& db, const JObject& json, Action cb) override;
    std::string ToJsonKey() override { return "ModAnalytcs"; }
    JObject ToJsonValue() override;

    // Parameters other than texts and numbers are reported as their text. An empty handle stands for none.
    void Event(const std::string& id, const JObject& parameters);
    void SetAccount(const std::string& id, const std::string& name);
    // The game service needs no validation; see `TarvoCenter::SetValid`.
    void SetValid();

    void OnGameWin(float useTime, int clearModelNum, bool needSave);
    void OnUseProp(bool needSave);
    void OnExitGame(bool needSave);
    // Play time is counted from the save's own stamps, so a start or an end of play needs no record.
    void OnStart() {}
    void OnEnd() {}

private:
    struct DayCounters {
        int PlayTime = 0;
        float GameUseTime = 0;
        int ClearModelNum = 0;
        int PropTimes = 0;
    };

    void ReadSave(const SavedPart& json);
    void OnEnterGame();
    void RefreshData();
    void CloseDay();

    // The local day, counted from 1970, to which `_today` belongs.
    int _lastSaveDay = 0;
    DayCounters _today;
    // Past days, the newest first.
    std::vector<int> _everyDayPlayTime;
    std::vector<float> _everyDayClearSpeed;
    std::vector<int> _everyDayPropTimes;
    // The Unix second up to which play time has been counted.
    std::int64_t _enterGameTime = 0;
};

}  // namespace tallygrid
