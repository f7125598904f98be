/*
 * Drives the progress module from start-up to exit. `Init` loads the tables and the saved
 * progress, then hooks up the change of day, which a timer checks for and which leaving the game
 * checks once more. The frame update feeds the play-time counter and the season clock. Pausing and
 * quitting share one save path, and `TodayTime235959` is the stamp by which these paths agree on
 * whether a new day has begun.
 */
#include "game/progress/game_module.h"

#include <algorithm>

#include "client/ads/ads_module.h"
#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/core/utility.h"
#include "engine/platform/frame_time.h"
#include "framework/security/player_prefs_aes.h"
#include "game/loading/load_error.h"
#include "game/tasks/task_module.h"
#include "game/time/s_utility.h"

namespace tallygrid {
namespace {

constexpr const char* NewPlayerPreference = "IsNewPlayer";
constexpr const char* FirstEntryPreference = "FirstInEachTime";

constexpr float DayCheckSeconds = 2;
constexpr float SecondsPerMinute = 60;

}  // namespace

void GameModule::Init(const JsonLiteDB& db, const JObject& json, Action cb) {
    InitJsonLiteDB(db);
    const SavedPart saved = Client::Ins->SavedPartOf(json, ToJsonKey());
    ReadingAt("saved ModGame", [&] { InitForGame(saved); });
    EventOnTomorrow.Register(this, &GameModule::OnRefreshInfo);
    Utility::Ins()->AddUpdateTimer(DayCheckSeconds, this, [this] { isTomorrow(); });
    if (IsSeasonRunning()) RefreshNetWorkTimeOnEnterGame();
    if (cb) cb();
}

void GameModule::OnUpdate() {
    CountPlayTime(frame_time::Delta());
    AdvanceSeasonClock(frame_time::Delta());
}

// Adds at most one minute a call and starts again from 0: 59.9 seconds plus a frame of 0.3 makes
// one minute, and the extra 0.2 is dropped.
void GameModule::CountPlayTime(float seconds) {
    _playTime += seconds;
    if (_playTime < SecondsPerMinute) return;
    _playTime = 0;
    ++TotalGameTime;
    TaskModule::EventOnGameDuration.Trigger();
}

bool GameModule::isTomorrow() {
    // With Monday 23:59:59 stored, Monday's midnight is smaller and nothing happens, while
    // Tuesday's is one second larger and begins the day. Several days away still begin just one.
    if (SUtility::Stamp_Today_00_00_00() < TodayTime235959) return false;
    // Moved on before the event, so that a handler asking again gets false instead of raising the
    // event anew. The save follows the handlers to include what they renewed.
    TodayTime235959 = SUtility::Stamp_Today_23_59_59();
    EventOnTomorrow.Trigger();
    Client::Ins->Save();
    return true;
}

void GameModule::OnRefreshInfo() {
    SetFirstInEachTime(true);
    IsFirstPraise = false;
}

bool GameModule::FirstInEachTime() {
    // Without a stored value, as on a first run, the entry counts as due.
    return PlayerPrefsAES::GetBool(FirstEntryPreference, true);
}

void GameModule::SetFirstInEachTime(bool due) {
    PlayerPrefsAES::SetBool(FirstEntryPreference, due);
}

// `ExitTime` doubles as the mark of a pause: a second resume finds 0 and does nothing.
void GameModule::OnApplicationPause(bool paused) {
    if (paused) {
        SaveOnLeaving();
        ExitTime = SUtility::Stamp_NowDateTime();
    } else if (ExitTime != 0) {
        ExitTime = 0;
        if (IsSeasonRunning()) RefreshNetWorkTimeOnEnterGame();
    }
}

void GameModule::OnApplicationQuit() {
    SaveOnLeaving();
}

void GameModule::SaveOnLeaving() {
    // During start-up the new day would begin before all that it renews has been loaded.
    if (!Client::IsInited()) return;
    // Has to come before the stamp is raised below, which would otherwise swallow a day that
    // turned since the last timer check.
    isTomorrow();
    // On a clock set back the stored day stays, or putting the clock right would begin a new day.
    TodayTime235959 = std::max(TodayTime235959, SUtility::Stamp_Today_23_59_59());
    Client::Ins->Save();
}

bool GameModule::IsNewPlayer() const {
    if (!PlayerPrefsAES::GetBool(NewPlayerPreference, true)) return false;
    if (!Client::Ins) return true;

    const ClientConfig& config = *Client::Ins->Config;
    const std::int64_t secondsRun = SUtility::Stamp_NowDateTime() - RunAppTime;
    // Reaching either limit is enough: with limits of 3 levels and 600 seconds, the third level
    // after two minutes ends it.
    if (PlayNum < config.is_safe_level && secondsRun < config.is_safe_time) return true;
    // Stored because both counts belong to one run and would start low again in the next.
    PlayerPrefsAES::SetBool(NewPlayerPreference, false);
    return false;
}

void GameModule::RemoveAds() {
    EventOnRefreshRemoveAds.Trigger();
    Utility::Ads_HideBanner();
    Client::Ins->Save();
}

bool GameModule::IsCanWatchVideo() const {
    // The comparison is exact, so the cooldown has to end on 0 itself.
    return AdsColdTime == 0 && Client::Ins->Ads->IsVideoReady("");
}

}  // namespace tallygrid
