/*
 * Draws a chest's two rewards at once, for opening with and without a key, and keeps both in the
 * chest. GetLeftTime measures the wait from the moment of winning, while a video or a key shortens
 * the stored wait. Reward then picks the pair by UseKey. InitInfo takes the drawn amounts from the
 * save and draws nothing, so loading a chest does not roll again.
 */
#include "game/progress/adventure_box.h"

#include "client/core/client.h"
#include "engine/platform/random.h"
#include "game/progress/game_module.h"
#include "game/time/s_utility.h"

namespace tallygrid {
namespace {

struct Tiers {
    int Plain;
    int WithKey;
};

const AdventureBoxData& KindOf(int boxID) {
    const AdventureBoxData* kind = Client::Ins->Game->GetAdventureBoxData(boxID);
    if (!kind) throw std::invalid_argument(fmt::format("there is no chest of kind {}", boxID));
    return *kind;
}

// Adds up the rates until the sum passes the roll: with 70, 25 and 5, a roll of 80 is passed at 95
// and gives tier 1. A roll that no sum passes falls to tier 0. The rates need at least tierCount
// entries, which AdventureBoxData::Read checks.
int TierAt(float roll, const std::vector<float>& rates, int tierCount) {
    float sum = 0;
    for (int tier = 0; tier < tierCount; ++tier) {
        sum += rates[tier];
        if (sum > roll) return tier;
    }
    return 0;
}

// One roll serves both ways of opening.
Tiers DrawTiers(const AdventureBoxData& kind) {
    const int tierCount = static_cast<int>(kind.Gold_RandomList.size());
    if (kind.RateList.empty()) {
        const int tier = random::Range(0, tierCount);
        return {tier, tier};
    }
    const float roll = random::Range(0.f, 100.f);
    const int plain = TierAt(roll, kind.RateList, tierCount);
    // With key rates of 20, 50 and 30, the same roll of 80 gives tier 2.
    return {plain, kind.RateList_Key.empty() ? plain : TierAt(roll, kind.RateList_Key, tierCount)};
}

}  // namespace

AdventureBox::AdventureBox(int boxID) : AdventureBox(KindOf(boxID), Client::Ins->Game->NetworkCurrentTime) {}

AdventureBox::AdventureBox(const AdventureBoxData& kind, DateTime getTime)
    : BoxID(kind.ID), GetTime(getTime), OpenTime(static_cast<float>(kind.Time)) {
    const Tiers tiers = DrawTiers(kind);
    GoldNum = kind.Gold_RandomList[tiers.Plain];
    GoldNum_Key = kind.Gold_RandomList[tiers.WithKey];
    // Without a diamond list both diamond amounts stay 0.
    if (kind.Diamond_RandomList.empty()) return;
    DiamondNum = kind.Diamond_RandomList[tiers.Plain];
    DiamondNum_Key = kind.Diamond_RandomList[tiers.WithKey];
}

// Goes below 0 once the wait is over. A wait of 3600 leaves 2600 after 1000 seconds, or 800 if
// SpeedUp(1800) was called too.
float AdventureBox::GetLeftTime(DateTime curTime) const {
    return OpenTime - static_cast<float>((curTime - GetTime).WholeSeconds());
}

void AdventureBox::SpeedUp(float deltaTime) {
    WatchAds = true;
    OpenTime -= deltaTime;
}

void AdventureBox::KeyClearOpenTime() {
    UseKey = true;
    OpenTime = 0;
}

ChestReward AdventureBox::Reward() const {
    return UseKey ? ChestReward{GoldNum_Key, DiamondNum_Key} : ChestReward{GoldNum, DiamondNum};
}

void AdventureBox::InitInfo(const SavedPart& json) {
    BoxID = json.Int("BoxID", 1);
    GetTime = SUtility::Stamp_StampToTime(json.Long("GetTime"));
    OpenTime = json.Float("OpenTime");
    UseKey = json.Bool("UseKey");
    WatchAds = json.Bool("WatchAds");
    GoldNum = json.Amount("GoldNum");
    DiamondNum = json.Amount("DiamondNum");
    GoldNum_Key = json.Amount("GoldNum_Key");
    DiamondNum_Key = json.Amount("DiamondNum_Key");
}

JObject AdventureBox::ToJson() const {
    return {
        {"BoxID", BoxID},
        {"GetTime", SUtility::Stamp_TimeToStamp(GetTime)},
        {"OpenTime", OpenTime},
        {"UseKey", UseKey},
        {"WatchAds", WatchAds},
        {"GoldNum", GoldNum},
        {"DiamondNum", DiamondNum},
        {"GoldNum_Key", GoldNum_Key},
        {"DiamondNum_Key", DiamondNum_Key},
    };
}

}  // namespace tallygrid
