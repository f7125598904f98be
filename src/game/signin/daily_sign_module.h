#pragma once

#include <cstdint>
#include <vector>

#include "client/core/base_module.h"

namespace tallygrid {

enum class SignRewardType { Coin = 1, Diamond };

struct SingleSignReward {
    SignRewardType rewardType;
    int Count;
};

// One day of the sign-in cycle.
struct SignItemData {
    int DayNum;
    std::vector<SingleSignReward> rewards;
};

// `Break` is `CanGet` after a missed day.
enum class DailyStatus { None, CanGet, AlreadyGet, Break };

// One reward for each local day on which the player signs in, along a cycle of seven. A missed day loses
// nothing. Saved as "ModDailySign".
class DailySignModule : public BaseModule {
public:
    static constexpr int CycleDays = 7;

    void Init(const JsonLiteDB& db, const JObject& json, Action cb) override;
    std::string ToJsonKey() override { return "ModDailySign"; }
    JObject ToJsonValue() override;

    tallygrid::DailyStatus DailyStatus() const;
    bool IsCanSign() const { return DailyStatus() != DailyStatus::AlreadyGet; }

    // Starts a new cycle when the last one was completed before today.
    void CheckSign();
    // Null unless the day is 1 to 7.
    static const SignItemData* GetDayReward(int day);
    // Pays the next day, doubled for `isAdSign`, and gives it; null when the cycle is complete. The caller
    // tests `IsCanSign`.
    const SignItemData* Sign(bool isAdSign);
    void BreakSign() { DayNum = 0; }
    // Sign-in raises no reminder of its own; the home screen's badge reads `IsCanSign`.
    void CheckNotify() {}

    // The days taken in this cycle.
    int DayNum = 0;
    // An `SUtility` stamp; 0 for never.
    std::int64_t LastSignTime = 0;
};

}  // namespace tallygrid
