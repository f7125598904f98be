/*
 * Opens over the home screen and points at the button of one chest slot.
 */
#include "activities/adventure/map/adventure_key_guide_dialog.h"

#include "activities/adventure/map/chest_guide.h"
#include "activities/hub/activity_board.h"
#include "client/startup/mod_menu.h"
#include "screens/home/main_board.h"

namespace tallygrid {

void AdventureKeyGuideDialog::Show(int boxIndex) {
    if (ModMenu::Ins()->TopGroup() != MainBoard::UiGroup_) return;
    ModMenu::Ins()->Overlay({"UI/AdventureKeyGuideDialog"}, {boxIndex});
}

void AdventureKeyGuideDialog::OnUIShow(const Args& args) {
    SingleUiBehaviour::OnUIShow(args);
    const ActivityBoard& board = *MainBoard::Ins()->Object().GetComponentInChildren<ActivityBoard>();
    // Argument 0 is the box index that Show passed on.
    SceneObject& slot = board.ChestSlot(args.Get<int>(0));
    // The mask frames the whole slot, while the finger rests on the first button found inside it.
    Object().Require<ChestGuide>().PointAt(slot, slot.GetComponentInChildren<Button>()->Object());
}

}  // namespace tallygrid
