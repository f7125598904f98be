/*
 * Pays rewards from a fixed seven-day table and keeps two saved values: the stamp of the last
 * sign-in and the days taken in the cycle. The status comes from comparing the stamp with midnight
 * and the day to pay from the count, so Sign updates both before it saves. CheckSign restarts a
 * full cycle, also on loading.
 */
#include "game/signin/daily_sign_module.h"

#include <array>

#include "client/core/client.h"
#include "game/items/bag_module.h"
#include "game/time/s_utility.h"

namespace tallygrid {
namespace {

using enum SignRewardType;

// GetDayReward finds day n at index n - 1, so the rows must stay in day order without gaps.
const std::array<SignItemData, DailySignModule::CycleDays> Days{{
    {1, {{Coin, 150}}},
    {2, {{Diamond, 20}}},
    {3, {{Coin, 200}}},
    {4, {{Diamond, 25}}},
    {5, {{Coin, 300}}},
    {6, {{Diamond, 30}}},
    {7, {{Diamond, 35}, {Coin, 350}}},
}};

constexpr int AdSignFactor = 2;

}  // namespace

void DailySignModule::Init(const JsonLiteDB&, const JObject& json, Action cb) {
    const SavedPart saved = Client::Ins->SavedPartOf(json, ToJsonKey());
    LastSignTime = saved.Long("LastSignTime");
    DayNum = saved.Int("DayNum");
    if (DayNum < 0 || DayNum > CycleDays) {
        saved.Note("DayNum", fmt::format("{} is outside 0 to {}", DayNum, CycleDays));
        DayNum = 0;
    }
    CheckSign();
    if (cb) cb();
}

JObject DailySignModule::ToJsonValue() {
    return {{"LastSignTime", LastSignTime}, {"DayNum", DayNum}};
}

DailyStatus DailySignModule::DailyStatus() const {
    if (LastSignTime == 0) return DailyStatus::CanGet;
    const std::int64_t midnight = SUtility::Stamp_Today_00_00_00();
    if (LastSignTime >= midnight) return DailyStatus::AlreadyGet;
    // A stamp from yesterday gives CanGet, since it lies less than a day before midnight or
    // exactly a day; an older one gives Break.
    return LastSignTime < midnight - SUtility::ONE_DAY_SECONDS ? DailyStatus::Break : DailyStatus::CanGet;
}

void DailySignModule::CheckSign() {
    // A count of 7 stays for the rest of the day on which it was reached.
    if (DayNum >= CycleDays && IsCanSign()) DayNum = 0;
}

const SignItemData* DailySignModule::GetDayReward(int day) {
    return day >= 1 && day <= CycleDays ? &Days[day - 1] : nullptr;
}

const SignItemData* DailySignModule::Sign(bool isAdSign) {
    // With 3 days taken this is day 4, at index 3. With 7 taken it is null until the count goes
    // back to 0.
    const SignItemData* day = DayNum < CycleDays ? GetDayReward(DayNum + 1) : nullptr;
    if (!day) return nullptr;

    for (const SingleSignReward& reward : day->rewards) {
        const ItemType type = reward.rewardType == Coin ? ItemType::Gold : ItemType::Diamond;
        Client::Ins->Bag->AddItem(type, isAdSign ? reward.Count * AdSignFactor : reward.Count);
    }
    LastSignTime = SUtility::Stamp_NowDateTime();
    ++DayNum;
    Client::Ins->Save();
    return day;
}

}  // namespace tallygrid
