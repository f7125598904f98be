/*
 * Starts the game-service client, forwards events to the host and keeps daily counters of play.
 * The counters of the current day are in _today; when the day changes, CloseDay moves them to the
 * front of three parallel lists of past days. Init restores the save before it checks for a new
 * day, and each later hook calls RefreshData before it adds to a counter, so that the addition
 * lands on the right day.
 */
#include "client/analytics/analytcs_module.h"

#include <algorithm>
#include <span>

#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/gameservice/tarvo_center.h"
#include "client/native/native_module.h"
#include "engine/platform/log.h"
#include "framework/resources/update_manager.h"
#include "game/time/s_utility.h"

namespace tallygrid {
namespace {

TarvoConfig DescribeInstallation() {
    const ClientConfig& config = *Client::Ins->Config;
    NativeModule& native = *Client::Ins->Native;
    // PkgVersion joins two codes with a dot: version 12 with patch 3 gives "12.3".
    return {
        .AppID = config.TarvoAppID,
        .UDID = native.GetDeviceID(),
        .PkgType = native.GetPkgType(),
        .PkgVersion = fmt::format("{}.{}", config.VersionCode, UpdateManager::Ins().PatchVersionCode()),
        .DeviceInfo = native.GetDeviceInfo(),
    };
}

// Reads each element with the given SavedPart accessor. A list that is absent or not an array
// becomes SaveDay zeros.
template <class Number>
std::vector<Number> ReadDays(const SavedPart& json, std::string_view name,
                             Number (SavedPart::*read)(std::string_view, Number) const) {
    const SavedPart days = json.List(name);
    if (!json.Has(name) || !json.Json()[name].IsArray()) return std::vector<Number>(AnalytcsModule::SaveDay);
    std::vector<Number> numbers;
    for (const std::string& day : days.Names()) numbers.push_back((days.*read)(day, 0));
    return numbers;
}

template <class Number>
JArray NewestDays(const std::vector<Number>& days) {
    // The lists grow by one entry a day in memory and are cut only here. The minimum matters
    // because taking more elements than a span has is undefined.
    return JArray(std::span(days).first(std::min(days.size(), AnalytcsModule::SaveDay)));
}

// A value without content becomes an empty text, so its key is still reported.
JToken TextUnlessNumber(const JToken& value) {
    if (value.IsNumber()) return value;
    return value.IsValid() ? value.ToString() : std::string();
}

}  // namespace

void AnalytcsModule::Init(const JsonLiteDB&, const JObject& json, Action cb) {
    NativeModule& native = *Client::Ins->Native;
    native.RequestTracking([](const JObject&) {});
    TarvoCenter::Init(DescribeInstallation());
    SetAccount(native.GetDeviceID(), "none");
    ReadSave(Client::Ins->SavedPartOf(json, ToJsonKey()));
    // Must follow ReadSave, which sets the day that this compares with today.
    OnEnterGame();
    cb();
}

void AnalytcsModule::ReadSave(const SavedPart& json) {
    // With no saved day, today is taken, so a first start closes no day.
    _lastSaveDay = json.Int("LastSaveDay", SUtility::Stamp_NowDateDay());
    _everyDayPlayTime = ReadDays(json, "PlayTime", &SavedPart::Int);
    _everyDayClearSpeed = ReadDays(json, "ClearSpeed", &SavedPart::Float);
    _everyDayPropTimes = ReadDays(json, "PropTimes", &SavedPart::Amount);
    _today = {
        .PlayTime = json.Int("Today_PlayTime"),
        .GameUseTime = json.Float("Today_GameUseTime"),
        .ClearModelNum = json.Amount("Today_ClearModelNum"),
        .PropTimes = json.Amount("Today_PropTimes"),
    };
}

// ReadSave looks up these same names, so a key has to be changed in both places.
JObject AnalytcsModule::ToJsonValue() {
    return {
        {"LastSaveDay", _lastSaveDay},
        {"PlayTime", NewestDays(_everyDayPlayTime)},
        {"Today_PlayTime", _today.PlayTime},
        {"ClearSpeed", NewestDays(_everyDayClearSpeed)},
        {"Today_GameUseTime", _today.GameUseTime},
        {"Today_ClearModelNum", _today.ClearModelNum},
        {"PropTimes", NewestDays(_everyDayPropTimes)},
        {"Today_PropTimes", _today.PropTimes},
    };
}

void AnalytcsModule::Event(const std::string& id, const JObject& parameters) {
    JObject reported;
    if (parameters) {
        for (const auto& [key, value] : parameters.Members()) reported.Add(key, TextUnlessNumber(value));
    }
    Client::Ins->Native->ReportEvent(id, reported);
}

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) {
    TarvoCenter::SetAccount(id, name);
}

void AnalytcsModule::SetValid() {
    TarvoCenter::SetValid();
}

void AnalytcsModule::OnGameWin(float useTime, int clearModelNum, bool needSave) {
    log::Info("GameWin");
    // Comes first so that a win just after midnight counts for the new day.
    RefreshData();
    _today.ClearModelNum += clearModelNum;
    _today.GameUseTime += useTime;
    // Saving comes last so that the record includes this win.
    if (needSave) Client::Ins->Save();
}

void AnalytcsModule::OnUseProp(bool needSave) {
    log::Info("UseProp");
    RefreshData();
    ++_today.PropTimes;
    if (needSave) Client::Ins->Save();
}

void AnalytcsModule::OnExitGame(bool needSave) {
    log::Info("Pause/Exit");
    RefreshData();
    if (needSave) Client::Ins->Save();
}

void AnalytcsModule::OnEnterGame() {
    _enterGameTime = SUtility::Stamp_NowDateTime();
    const int today = SUtility::Stamp_NowDateDay();
    if (today == _lastSaveDay) return;

    // With a last day of 100 and today 103, this stores day 100 and the loop below adds two empty
    // days, 101 and 102. If the clock has gone back, the clamp gives 0 and only this one is
    // stored.
    CloseDay();
    // More idle days than are saved would change nothing.
    const auto idleDays = std::clamp<std::int64_t>(std::int64_t{today} - _lastSaveDay - 1, 0, SaveDay);
    for (int day = 0; day < idleDays; ++day) CloseDay();
    _lastSaveDay = today;
}

void AnalytcsModule::RefreshData() {
    const std::int64_t now = SUtility::Stamp_NowDateTime();
    _today.PlayTime += static_cast<int>(now - _enterGameTime);
    // Moving the stamp to now keeps the same seconds from being counted again by the next call.
    _enterGameTime = now;
    const int today = SUtility::Stamp_NowDateDay();
    if (today == _lastSaveDay) return;

    log::Info("Next Day");
    // Splits the time at midnight. From 23:50 to 00:10, 1200 seconds were added above; 600 are
    // taken off again before the old day closes, and the new day starts with those 600.
    const int sinceMidnight = static_cast<int>(now - SUtility::Stamp_Today_00_00_00());
    _today.PlayTime -= sinceMidnight;
    CloseDay();
    _today.PlayTime = sinceMidnight;
    _lastSaveDay = today;
}

void AnalytcsModule::CloseDay() {
    // Takes the counters and zeroes them in one step, so a further call stores an empty day.
    const DayCounters day = std::exchange(_today, {});
    // The average time per cleared model: 90 over 30 models gives 3. A day without any gives 0 and
    // avoids a division by zero.
    const float clearSpeed =
        day.ClearModelNum == 0 ? 0 : day.GameUseTime / static_cast<float>(day.ClearModelNum);
    // One entry goes into each list, so the same index means the same day in all three.
    _everyDayPlayTime.insert(_everyDayPlayTime.begin(), day.PlayTime);
    _everyDayClearSpeed.insert(_everyDayClearSpeed.begin(), clearSpeed);
    _everyDayPropTimes.insert(_everyDayPropTimes.begin(), day.PropTimes);
}

}  // namespace tallygrid
