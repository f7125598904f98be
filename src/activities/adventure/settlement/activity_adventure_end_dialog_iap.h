#pragma once

#include "activities/adventure/settlement/reward_amounts.h"
#include "activities/adventure/settlement/settled_chests.h"
#include "activities/adventure/settlement/settlement_dialog.h"

namespace tallygrid {

// Ends a season for a player with more locked chests than keys. The first panel sells the missing keys, for
// the chests' full value. Giving up leads, with no way back, to the second and its reduced settlement.
//
// Handlers: OnBtnFullRewardClick, OnBtnOpenRecoveryDialogClick, OnBtnRecoveryClick.
class ActivityAdventureEndDialog_IAP : public SettlementDialog {
public:
    static void Show(const std::vector<bool>& boxLockState);

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;

private:
    int KeyNum_lack() const { return -_settlement->SpareKeys(); }
    int OfferIndex() const;
    void InitRewardNum();
    void InitProduct();

    void OnBtnFullRewardClick();
    void OnBtnOpenRecoveryDialogClick();
    void OnBtnRecoveryClick();

    Ref<SceneObject> obj_DialogFirst;
    Ref<SceneObject> obj_DialogSecond;
    // Each panel has one of these two.
    std::vector<Ref<SettledChests>> _chests;
    std::vector<Ref<RewardAmounts>> _recovery;
    Ref<RewardAmounts> _fullReward;
    Ref<Image> img_boxGrid;
    Ref<Text> txt_KeyLackOpen;
    Ref<Text> txt_Discount;
    Ref<Text> txt_OriginPrice;
    Ref<Text> txt_CurrentPrice;
};

}  // namespace tallygrid
