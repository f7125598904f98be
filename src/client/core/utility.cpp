/*
 * Runs the shared timers from the frame update and passes pause and quit on. OnUpdate lets a pass
 * through about once a second, first for the timers with a date and then for those with an
 * interval. Both lists map their date or interval to a listener list, so callbacks with the same
 * key run together.
 */
#include "client/core/utility.h"

#include <vector>

#include "client/ads/ads_module.h"
#include "client/core/client.h"
#include "engine/platform/frame_time.h"
#include "game/progress/game_module.h"
#include "game/time/s_utility.h"

namespace tallygrid {
namespace {

// The seconds between two looks at the timers.
constexpr double CheckTime = 1;

Task RunAfter(Utility::Action action, float delay) {
    co_await Wait::Seconds(delay);
    if (action) action();
}

}  // namespace

void Utility::RemoveUpdateTimer(float time, const Listener<>& act) {
    const auto entry = _listUpdateTimer.find(time);
    if (entry == _listUpdateTimer.end()) return;
    entry->second.Func.Remove(act);
    if (entry->second.Func.IsEmpty()) _listUpdateTimer.erase(entry);
}

void Utility::RemoveTimer(std::int64_t date, const Listener<>& act) {
    const auto entry = _listTimer.find(date);
    if (entry == _listTimer.end()) return;
    entry->second.Remove(act);
    if (entry->second.IsEmpty()) _listTimer.erase(entry);
}

void Utility::Delay(Action action, float delay) {
    StartTask(RunAfter(std::move(action), delay));
}

void Utility::OnUpdate() {
    const double now = frame_time::UnscaledTime();
    // While the client is not initialised the last look keeps its time, so the first pass need not
    // wait another second after that.
    if (now - _lastUpdateTimer <= CheckTime || !Client::IsInited()) return;
    _lastUpdateTimer = now;
    RunDateTimers();
    RunUpdateTimers(now);
}

// Callbacks may add and remove timers, so neither of the two loops holds an entry across one.
void Utility::RunDateTimers() {
    const std::int64_t now = SUtility::Stamp_NowDateTime();
    auto entry = _listTimer.begin();
    while (entry != _listTimer.end() && entry->first <= now) {
        // Taking the entry out first makes it run once. A callback that adds a timer for the same
        // or an earlier second makes a new entry behind the search, which waits for the next pass
        // instead of looping here.
        const auto due = _listTimer.extract(entry);
        due.mapped()();
        entry = _listTimer.upper_bound(due.key());
    }
}

void Utility::RunUpdateTimers(double now) {
    std::erase_if(_listUpdateTimer, [](const auto& entry) { return entry.second.Func.IsEmpty(); });
    auto entry = _listUpdateTimer.begin();
    while (entry != _listUpdateTimer.end()) {
        const float interval = entry->first;
        // An interval of 5 that last ran at 100 is not due at 105, but is at 105.5. As passes lie
        // over a second apart, shorter intervals run once in each pass.
        if (UpdateTimer& timer = entry->second; now - timer.LastUpdateTime > interval) {
            timer.LastUpdateTime = now;
            timer.Func();
        }
        entry = _listUpdateTimer.upper_bound(interval);
    }
}

void Utility::OnApplicationPause(bool paused) {
    if (!Client::Ins) return;
    if (paused) {
        _exitTime = SUtility::Stamp_NowDateTime();
    } else if (Client::IsInited()) {
        Client::Ins->Ads->OnGamePauseInterAds(_exitTime);
    }
    if (Client::Ins->Game) Client::Ins->Game->OnApplicationPause(paused);
}

void Utility::OnApplicationQuit() {
    if (Client::Ins && Client::Ins->Game) Client::Ins->Game->OnApplicationQuit();
}

}  // namespace tallygrid
