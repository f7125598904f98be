#pragma once

#include "client/ads/velu_ad_info.h"
#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

class Image;

// Shows the cross-promotion advert that the advert module holds, with the QR code of its link and a button
// that claims the reward. It can be closed only after a few seconds.
class VeluAdDialog : public UIBehaviour {
public:
    // Does nothing while no advert is held. `onReward` hears the answer to each claim, even one that comes
    // after the dialog has closed.
    static void Show(VeluRewardCallback onReward);

    void Bind(Binder& bind) override;
    void OnUIShowArgs(const Args& args) override { args.Apply(this, &VeluAdDialog::Open); }
    void OnUIClose() override;

private:
    void Open(VeluRewardCallback onReward);
    void ShowPictures();
    void ShowBackBtn();
    void GetReward();
    void OnCloseClick();

    Ref<Image> img, QRCode;
    Ref<SceneObject> btnBack, goInstall, goView;

    VeluAdInfoPtr _info;
    VeluRewardCallback _onReward;
    // A second claim meanwhile could be paid too.
    bool _isClaiming = false;
};

}  // namespace tallygrid
