/*
 * Shows the settlement of a player without missing keys and pays it with one button. Show hands
 * the lock states over as the dialog's argument, the base turns them into _settlement, and both
 * the texts and the payment read from that, so they agree.
 */
#include "activities/adventure/settlement/activity_adventure_end_dialog_no_iap.h"

#include "client/analytics/stat_event.h"
#include "client/startup/mod_menu.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"

namespace tallygrid {

void ActivityAdventureEndDialog_NoIAP::Show(const std::vector<bool>& boxLockState) {
    ModMenu::Ins()->Overlay({"UI/BlackBg", "UI/ActivityAdventureEndDialog_NoIAP"}, {boxLockState});
}

void ActivityAdventureEndDialog_NoIAP::Bind(Binder& bind) {
    bind.Field("obj_BoxReward", obj_BoxReward);
    bind.Field("Chests", _chests);
    bind.Field("BoxAmounts", _boxAmounts);
    bind.Field("obj_KeyReward", obj_KeyReward);
    bind.Field("txt_KeyNumLeft", txt_KeyNumLeft);
    bind.Field("txt_DiamondNum_Key", txt_DiamondNum_Key);
    bind.Handler("OnBtnReceiveClick", &ActivityAdventureEndDialog_NoIAP::OnBtnReceiveClick);
}

void ActivityAdventureEndDialog_NoIAP::OnUIShow(const Args& args) {
    SettlementDialog::OnUIShow(args);
    // An empty list means that only keys are left, and then the chest part is hidden.
    obj_BoxReward->SetActive(!_boxLockState.empty());
    _chests->Show(_boxLockState, _settlement->KeyNum());
    _boxAmounts->ShowBoth(_settlement->FullReward());

    obj_KeyReward->SetActive(_settlement->SpareKeys() > 0);
    txt_KeyNumLeft->SetText("x" + std::to_string(_settlement->SpareKeys()));
    txt_DiamondNum_Key->SetText("x" + std::to_string(_settlement->SpareKeyDiamonds()));
}

void ActivityAdventureEndDialog_NoIAP::OnBtnReceiveClick() {
    StatEvent::Button_Receive_Click.Trigger();
    // FullReward counts chests alone, so the keys are added here: 3 keys and 1 locked chest leave
    // 2 spare, or 200 more diamonds.
    ChestReward reward = _settlement->FullReward();
    reward.Diamond += _settlement->SpareKeyDiamonds();
    Settle(reward);
}

}  // namespace tallygrid
