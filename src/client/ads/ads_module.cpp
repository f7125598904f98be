/*
 * Passes advert requests from the game to the native module and decides when an interstitial is
 * due after a level or on a return from the background. Both decisions read the client
 * configuration, measure time in Unix seconds and spare the same players. They ask for the advert
 * through Utility and not through ShowInter here.
 */
#include "client/ads/ads_module.h"

#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/core/utility.h"
#include "client/native/native_module.h"
#include "engine/platform/log.h"
#include "engine/scene/screen.h"
#include "game/progress/game_module.h"
#include "game/time/s_utility.h"

namespace tallygrid {
namespace {

// Must be tested before the times are compared, since any absence would count as longer than -1
// seconds.
constexpr int NeverAfterSleep = -1;

NativeModule& Native() {
    return *Client::Ins->Native;
}

// GetCornerInfo takes a reference, so a null rectangle has to stop here; the request is logged and
// dropped.
bool HasArea(const SceneObject* rect, std::string_view operation) {
    if (!rect) log::Error("[AdModule]:{} Rect is NULL", operation);
    return rect != nullptr;
}

bool IsSparedInterstitials() {
    return Client::Ins->Game->IsNewPlayer() || Client::Ins->Game->IsNoADS;
}

}  // namespace

void AdsModule::Init(const JsonLiteDB&, const JObject&, Action cb) {
    cb();
    // The waiting time in ShowInterInGame counts from launch until the clock is next reset.
    LastShowInterAdsTime = SUtility::Stamp_NowDateTime();
    IsLastShowRewardAds = false;
    Native().InitAds();
}

bool AdsModule::IsVideoReady(const std::string& placement) {
    return Native().IsVideoAdsReady(placement);
}

void AdsModule::ShowVideo(const std::string& placement, HostCallback start, HostCallback finish) {
    Native().ShowVideoAds(placement, std::move(start), std::move(finish));
}

void AdsModule::ShowInter(const std::string& placement, HostCallback start, HostCallback finish) {
    Native().ShowInterAds(placement, std::move(start), std::move(finish));
}

void AdsModule::ShowBanner(const std::string& placement, HostCallback start, HostCallback finish,
                           bool isTop) {
    Native().ShowBannerAds(placement, std::move(start), std::move(finish), isTop);
}

void AdsModule::HideBanner() {
    Native().HideBannerAds();
}

void AdsModule::ShowNative(const SceneObject* rect, const std::string& placement) {
    if (HasArea(rect, "ShowNative")) Native().ShowNativeAds(placement, GetCornerInfo(*rect));
}

void AdsModule::ShowFloat(const SceneObject* rect, const std::string& placement) {
    if (HasArea(rect, "ShowFloat")) Native().ShowFloatAds(placement, GetCornerInfo(*rect));
}

void AdsModule::ShowBox(const SceneObject* rect, const std::string& placement) {
    if (HasArea(rect, "ShowBox")) Native().ShowBoxAds(placement, GetCornerInfo(*rect));
}

void AdsModule::HideNative() {
    Native().HideNativeAds();
}

void AdsModule::HideFloat() {
    Native().HideFloatAds();
}

void AdsModule::HideBox() {
    Native().HideBoxAds();
}

std::string AdsModule::GetCornerInfo(const SceneObject& rect) {
    const Rect area = rect.ScreenRect();
    const Vec2 low = area.Min / screen::Size();
    const Vec2 high = area.Max / screen::Size();
    // The top is 1 - high.y because screen y grows upwards here. On a 1000 by 2000 screen, an area
    // from (100, 200) to (300, 600) gives about "0.1|0.7|0.2|0.2".
    return fmt::format("{}|{}|{}|{}", low.x, 1 - high.y, high.x - low.x, high.y - low.y);
}

void AdsModule::UpdateAdsConfig() {
    Native().UpdateAdsConfig(JObject{{"IsRemoveAds", IsRemoveAds}});
}

void AdsModule::ShowInterInGame(const Action& cb) {
    const ClientConfig& config = *Client::Ins->Config;
    // Either condition is enough: the play count has reached its threshold, or enough seconds have
    // passed.
    const bool isDue = Client::Ins->Game->PlayNum >= config.is_level ||
                       SUtility::Stamp_NowDateTime() - LastShowInterAdsTime >= config.is_time;
    if (isDue && !IsSparedInterstitials()) {
        Utility::ShowInter();
    } else if (cb) {
        // Also reached when an interstitial is due but the player is spared, so the game's flow
        // still goes on.
        cb();
    }
}

void AdsModule::OnGamePauseInterAds(std::int64_t& exitTime) {
    if (exitTime == 0 || IsLastShowRewardAds) {
        // The flag covers a single return, and exitTime keeps its value on this path.
        IsLastShowRewardAds = false;
        return;
    }
    const int sleepTime = Client::Ins->Config->is_sleep_time;
    if (sleepTime == NeverAfterSleep) return;
    if (SUtility::Stamp_NowDateTime() - exitTime >= sleepTime && !IsSparedInterstitials())
        Utility::ShowInter();
    exitTime = 0;
}

}  // namespace tallygrid
