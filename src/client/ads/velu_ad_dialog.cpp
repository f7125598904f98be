/*
 * Shows the held cross-promotion advert and claims its reward. Show checks that there is an
 * advert, Open fills the dialog from it, and a granted claim or the delayed back button closes it,
 * upon which the next advert is fetched.
 */
#include "client/ads/velu_ad_dialog.h"

#include <utility>

#include "client/ads/ads_module.h"
#include "client/core/client.h"
#include "client/core/client_screens.h"
#include "client/startup/mod_menu.h"
#include "engine/animation/tween.h"
#include "engine/graphics/image.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr float SecondsBeforeClosing = 3;

}  // namespace

void VeluAdDialog::Show(VeluRewardCallback onReward) {
    // Open uses the advert without a null check, so this test has to come first.
    if (!Client::Ins->Ads->VeluAdInfo()) return;
    ModMenu::Ins()->Overlay({"UI/AlphaBGBlock", "UI/VeluAdDialog"}, {std::move(onReward)});
}

void VeluAdDialog::Bind(Binder& bind) {
    bind.Field("img", img);
    bind.Field("QRCode", QRCode);
    bind.Field("btnBack", btnBack);
    bind.Field("goInstall", goInstall);
    bind.Field("goView", goView);
    bind.Handler("GetReward", &VeluAdDialog::GetReward);
    bind.Handler("OnCloseClick", &VeluAdDialog::OnCloseClick);
}

void VeluAdDialog::Open(VeluRewardCallback onReward) {
    _onReward = std::move(onReward);
    // The dialog keeps its own share, so a fetch that replaces the module's advert does not change
    // the one on show.
    _info = Client::Ins->Ads->VeluAdInfo();
    // When the picture is already loaded, ShowPictures runs within this call.
    _info->LoadADTextureAysnc(WhileAlive(this, [this] { ShowPictures(); }));
    goInstall->SetActive(_info->ADType == VeluAdType::Install);
    goView->SetActive(_info->ADType == VeluAdType::View);
    btnBack->SetActive(false);
    tween::After(this, SecondsBeforeClosing, [this] { ShowBackBtn(); });
}

void VeluAdDialog::OnUIClose() {
    Client::Ins->Ads->CloseVeluAd();
}

void VeluAdDialog::ShowPictures() {
    img->SetSprite(_info->ADTexture);
    QRCode->SetSprite(_info->QRCodeTexture);
}

void VeluAdDialog::ShowBackBtn() {
    btnBack->SetActive(true);
}

void VeluAdDialog::GetReward() {
    if (_info->IsRewarded) {
        ClientScreens::Ins().ShowTip("奖励已经领取过啦");
        return;
    }
    if (std::exchange(_isClaiming, true)) return;
    // The callback is copied out because the dialog may be gone when the answer comes.
    _info->GetReward([dialog = Ref(this), onReward = _onReward](bool isGranted) {
        if (dialog && !dialog->Object().IsDestroyed()) {
            // A failed claim can be tried again. One that was accepted without a grant marks the
            // advert as rewarded, so the next press only shows the tip.
            dialog->_isClaiming = false;
            if (isGranted) dialog->OnCloseClick();
        }
        if (onReward) onReward(isGranted);
    });
}

void VeluAdDialog::OnCloseClick() {
    ModMenu::Ins()->Close(ModMenu::Ins()->GroupOf(Object()), true);
}

}  // namespace tallygrid
