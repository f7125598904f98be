/*
 * Ties a dialog to one chest by its serial. The slot number passed in is used once, to find that
 * serial; from then on every access searches the list again.
 */
#include "activities/adventure/chests/chest_dialog.h"

#include "client/core/client.h"
#include "game/progress/game_module.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {

void ChestDialog::OnUIShow(const Args& args) {
    // A slot without a chest makes at() throw before any handler is registered.
    _serial = Client::Ins->Game->AdventureBoxList.at(args.Get<int>(0)).Serial;
    GameModule::EventOnRefreshAdventureBox.Register(this, &ChestDialog::CloseWithoutChest);
    GameModule::EventOnCloseActivityAdventure.Register(this, &ChestDialog::CloseWithoutChest);
}

AdventureBox& ChestDialog::Chest() const {
    AdventureBox* chest = Client::Ins->Game->FindAdventureBox(_serial);
    return chest ? *chest : throw DeadReference();
}

int ChestDialog::BoxIndex() const {
    // The distance from the start of the list is the slot, which requires FindAdventureBox to
    // return an element of that same list.
    return static_cast<int>(&Chest() - Client::Ins->Game->AdventureBoxList.data());
}

void ChestDialog::CloseWithoutChest() {
    if (!Client::Ins->Game->FindAdventureBox(_serial)) Dialog::Of(this).CloseNow();
}

}  // namespace tallygrid
