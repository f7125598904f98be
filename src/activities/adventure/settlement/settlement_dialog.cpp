/*
 * Builds the settlement when the dialog shows, pays it on request, and watches the key count each
 * frame to start over when it changes.
 */
#include "activities/adventure/settlement/settlement_dialog.h"

#include "client/core/client.h"
#include "game/items/bag_module.h"
#include "game/progress/game_module.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {

void SettlementDialog::OnUIShow(const Args& args) {
    SingleUiBehaviour::OnUIShow(args);
    // Without an argument the list stays as it was.
    if (!args.IsEmpty()) _boxLockState = args.Get<std::vector<bool>>(0);
    _settlement = std::make_shared<Settlement>(_boxLockState);
}

void SettlementDialog::Settle(ChestReward reward) {
    _settlement->Pay(reward);
    CloseDialog();
}

void SettlementDialog::CloseDialog() {
    Dialog::Of(this).Close();
}

void SettlementDialog::OnUpdate() {
    Dialog& dialog = Dialog::Of(this);
    // Paying clears the keys, which also changes the count. The closing test keeps that from
    // starting another settlement.
    if (dialog.IsClosing() || Client::Ins->Bag->KeyCount() == _settlement->KeyNum()) return;
    dialog.CloseNow();
    GameModule::EventOnAdventureSettleAccounts.Trigger();
}

}  // namespace tallygrid
