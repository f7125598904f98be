#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/date_time.h"
#include "engine/scene/component.h"
#include "framework/messaging/listener_list.h"
#include "framework/util/singleton.h"

namespace tallygrid {

// What modules and screens share: timers that are looked at once a second while the client is initialised,
// the advert calls with the game's own bookkeeping and tips, and the network's clock. It also passes the
// application's pause and quit on to the advert and progress modules.
class Utility : public Singleton<Utility> {
public:
    using Action = std::function<void()>;

    // `act` is a method of `owner` or a lambda, and ends with `owner`; only a method can be removed earlier.
    // Timers of one interval, in real seconds, run together.
    template <class T, class Callback>
    void AddUpdateTimer(float time, T* owner, Callback act) {
        _listUpdateTimer[time].Func.Add({owner, std::move(act)});
    }
    template <class T, class Method>
    void RemoveUpdateTimer(float time, T* owner, Method act) {
        RemoveUpdateTimer(time, {owner, act});
    }

    // Runs once, when the Unix second `date` has come.
    template <class T, class Callback>
    void AddTimer(std::int64_t date, T* owner, Callback act) {
        _listTimer[date].Add({owner, std::move(act)});
    }
    template <class T, class Method>
    void RemoveTimer(std::int64_t date, T* owner, Method act) {
        RemoveTimer(date, {owner, act});
    }

    // Runs `action` after `delay` seconds of game time, whatever has gone meanwhile: see `WhileAlive`.
    void Delay(Action action, float delay);

    // `finishCb` runs only when the video was watched to its end; otherwise the player gets a tip. It may run
    // after the screen that asked has closed.
    static void Ads_ShowVideo(Action finishCb, const std::string& placement = {}, Action startCb = {});
    static void ShowInter(const std::string& placement = {}, Action startCb = {}, Action finishCb = {});
    // Does nothing once adverts have been removed.
    static void Ads_ShowBanner(Action startCb = {}, Action finishCb = {}, const std::string& placement = {});
    static void Ads_HideBanner();

    static bool IsNetWorkReachable();
    // The clock sites of the settings: the one inside mainland China first, then the one for elsewhere.
    static const std::array<std::string, 2>& NetTimeAddressList();
    // The time at UTC+8 as a clock site tells it, or the device's local time when none does. Blocks for up to
    // three seconds.
    static DateTime GetBeijingTime();
    static std::optional<DateTime> GMTStrParse(std::string_view gmtStr);

    static inline bool isBannerShow = false;

protected:
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    struct UpdateTimer {
        double LastUpdateTime = 0;
        ListenerList<> Func;
    };

    void RemoveUpdateTimer(float time, const Listener<>& act);
    void RemoveTimer(std::int64_t date, const Listener<>& act);
    void RunDateTimers();
    void RunUpdateTimers(double now);

    // The Unix second of the last pause, or 0.
    std::int64_t _exitTime = 0;
    std::map<std::int64_t, ListenerList<>> _listTimer;
    std::map<float, UpdateTimer> _listUpdateTimer;
    double _lastUpdateTimer = 0;
};

}  // namespace tallygrid
