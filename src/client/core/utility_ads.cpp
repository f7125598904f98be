/*
 * Puts the game's bookkeeping around the calls of the advert module. Callbacks from the caller are
 * wrapped in replies that first update shared state: the interstitial clock, which is a time and a
 * play count, or isBannerShow. A finished video also raises an event for the tasks and, depending
 * on the configuration, restarts the interstitial clock.
 */
#include "client/ads/ads_module.h"
#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/core/client_screens.h"
#include "client/core/utility.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "game/progress/game_module.h"
#include "game/tasks/task_module.h"
#include "game/time/s_utility.h"

namespace tallygrid {
namespace {

void RestartInterstitialClock() {
    Client::Ins->Ads->LastShowInterAdsTime = SUtility::Stamp_NowDateTime();
    Client::Ins->Game->PlayNum = 0;
}

// A reply whose content does not matter.
HostCallback OnReply(Utility::Action action, void (*bookkeeping)() = nullptr) {
    // The bookkeeping comes first, so that the caller's action already sees the new state, such as
    // isBannerShow being true in a banner's startCb.
    return [action = std::move(action), bookkeeping](const JObject&) {
        if (bookkeeping) bookkeeping();
        if (action) action();
    };
}

void OnVideoFinished(const Utility::Action& finishCb, const JObject& result) {
    // A reply without a result counts as a video that was not finished.
    if (!result || !result["Status"].OptBool()) {
        ClientScreens::Ins().ShowTip(LocalizedUtil::T(LString::AD_NOT_FINISH));
        return;
    }
    // The caller's action comes before the event, so listeners run after it. Unlike the callbacks
    // in OnReply it is not tested, so it must hold a function.
    finishCb();
    TaskModule::EventOnWatchedVideo.Trigger();
    if (Client::Ins->Config->Reward_IS_Switch == 1) RestartInterstitialClock();
}

}  // namespace

void Utility::Ads_ShowVideo(Action finishCb, const std::string& placement, Action startCb) {
    AdsModule& ads = *Client::Ins->Ads;
    if (!ads.IsVideoReady()) {
        ClientScreens::Ins().ShowTip(LocalizedUtil::T(LString::AD_NOT_READY));
        return;
    }
    ads.IsLastShowRewardAds = true;
    ads.ShowVideo(placement, OnReply(std::move(startCb)),
                  std::bind_front(OnVideoFinished, std::move(finishCb)));
}

void Utility::ShowInter(const std::string& placement, Action startCb, Action finishCb) {
    // The clock restarts when the advert starts, not when it finishes.
    Client::Ins->Ads->ShowInter(placement, OnReply(std::move(startCb), RestartInterstitialClock),
                                OnReply(std::move(finishCb)));
}

void Utility::Ads_ShowBanner(Action startCb, Action finishCb, const std::string& placement) {
    if (!Client::Ins || Client::Ins->Game->IsNoADS) return;
    constexpr bool IsTop = false;
    Client::Ins->Ads->ShowBanner(placement, OnReply(std::move(startCb), [] { isBannerShow = true; }),
                                 OnReply(std::move(finishCb), [] { isBannerShow = false; }), IsTop);
}

void Utility::Ads_HideBanner() {
    if (!Client::Ins) return;
    // Cleared at once, without waiting for the finish reply of the banner.
    isBannerShow = false;
    Client::Ins->Ads->HideBanner();
}

}  // namespace tallygrid
