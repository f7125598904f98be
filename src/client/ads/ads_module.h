#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "client/ads/velu_ads.h"
#include "client/core/base_module.h"
#include "client/native/native_delegate.h"

namespace tallygrid {

class SceneObject;

// The game's front to the host's adverts. It forwards requests to the bridge and decides when an interstitial
// is due. Screens use the advert calls of `Utility`, which keep the interstitial clock here up to date.
class AdsModule : public BaseModule, public Tracked {
public:
    void Init(const JsonLiteDB& db, const JObject& json, Action cb) override;
    void Ready() override;

    bool IsVideoReady(const std::string& placement = {});
    void ShowVideo(const std::string& placement, HostCallback start, HostCallback finish);
    void ShowInter(const std::string& placement, HostCallback start, HostCallback finish);
    void ShowBanner(const std::string& placement, HostCallback start, HostCallback finish, bool isTop);
    void HideBanner();

    // Adverts that the host draws over the rectangle.
    void ShowNative(const SceneObject* rect, const std::string& placement);
    void ShowFloat(const SceneObject* rect, const std::string& placement);
    void ShowBox(const SceneObject* rect, const std::string& placement);
    void HideNative();
    void HideFloat();
    void HideBox();
    // "left|top|width|height", as fractions of the screen from its top left.
    static std::string GetCornerInfo(const SceneObject& rect);

    void UpdateAdsConfig();

    // After a level: asks for an interstitial when one is due, and calls `cb` only when none is.
    void ShowInterInGame(const Action& cb = {});
    // On return from the background, which began at the Unix second `exitTime`. Resets that to 0 once it has
    // been weighed.
    void OnGamePauseInterAds(std::int64_t& exitTime);

    // The cross-promotion advert. Outside TV mode there is none, and these do nothing.
    VeluAdInfoPtr VeluAdInfo() const;
    bool IsVeluAdReady() const;
    // Opens its dialog, after fetching a new advert when none with a reward is held.
    void ShowVeluAd(VeluRewardCallback onReward);
    // Fetches the next one.
    void CloseVeluAd();

    // Null outside TV mode.
    std::unique_ptr<tallygrid::VeluAds> VeluAds;
    bool IsRemoveAds = false;
    // The Unix second at which the interstitial clock was last reset.
    std::int64_t LastShowInterAdsTime = 0;
    // The next return from the background is the end of a rewarded video, and brings no interstitial.
    bool IsLastShowRewardAds = false;
};

}  // namespace tallygrid
