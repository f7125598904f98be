#pragma once

#include "activities/adventure/settlement/reward_amounts.h"
#include "activities/adventure/settlement/settled_chests.h"
#include "activities/adventure/settlement/settlement_dialog.h"

namespace tallygrid {

// Ends a season for a player with a key for every locked chest. All chests pay in full, and the spare keys
// become diamonds.
//
// Handler: OnBtnReceiveClick.
class ActivityAdventureEndDialog_NoIAP : public SettlementDialog {
public:
    static void Show(const std::vector<bool>& boxLockState);

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;

private:
    void OnBtnReceiveClick();

    Ref<SceneObject> obj_BoxReward;
    Ref<SettledChests> _chests;
    Ref<RewardAmounts> _boxAmounts;
    Ref<SceneObject> obj_KeyReward;
    Ref<Text> txt_KeyNumLeft;
    Ref<Text> txt_DiamondNum_Key;
};

}  // namespace tallygrid
