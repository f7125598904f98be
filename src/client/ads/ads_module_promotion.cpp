/*
 * Runs the cross-promotion advert in TV mode: Ready creates its client, ShowVeluAd opens the
 * dialog, and CloseVeluAd fetches a successor.
 */
#include "client/ads/ads_module.h"
#include "client/ads/velu_ad_dialog.h"
#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/core/client_screens.h"

namespace tallygrid {

void AdsModule::Ready() {
    if (!Client::Ins->Config->TVMode) return;
    VeluAds = std::make_unique<tallygrid::VeluAds>();
    VeluAds->Init();
}

VeluAdInfoPtr AdsModule::VeluAdInfo() const {
    return VeluAds ? VeluAds->AdInfo : nullptr;
}

bool AdsModule::IsVeluAdReady() const {
    return VeluAds && VeluAds->IsShow();
}

void AdsModule::ShowVeluAd(VeluRewardCallback onReward) {
    if (!VeluAds) return;
    // An advert with its reward unclaimed opens at once; a claimed one must be replaced first.
    if (VeluAds->AdInfo && !VeluAds->AdInfo->IsRewarded) {
        VeluAdDialog::Show(std::move(onReward));
        return;
    }
    ClientScreens::Ins().ShowWaiting();
    VeluAds->GetAd([onReward](bool success, const VeluAdInfoPtr&, const std::string& error) {
        ClientScreens::Ins().HideWaiting();
        if (success) {
            VeluAdDialog::Show(onReward);
            return;
        }
        ClientScreens::Ins().ShowTip(error);
        // No dialog opened that could answer, so the caller is told here.
        if (onReward) onReward(false);
    });
}

void AdsModule::CloseVeluAd() {
    // The dialog calls this as it closes, so that the next ShowVeluAd may find an advert waiting.
    if (VeluAds) VeluAds->GetAd({});
}

}  // namespace tallygrid
