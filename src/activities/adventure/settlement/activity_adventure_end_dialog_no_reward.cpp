/*
 * Overlays the closing notice without arguments, so the lock states stay empty. Its button still
 * settles, with nothing to pay, to close the season.
 */
#include "activities/adventure/settlement/activity_adventure_end_dialog_no_reward.h"

#include "client/startup/mod_menu.h"
#include "engine/templates/binder.h"

namespace tallygrid {

void ActivityAdventureEndDialog_NoReward::Show() {
    ModMenu::Ins()->Overlay({"UI/BlackBg", "UI/ActivityAdventureEndDialog_NoReward"});
}

void ActivityAdventureEndDialog_NoReward::Bind(Binder& bind) {
    bind.Handler("OnBtnCloseClick", &ActivityAdventureEndDialog_NoReward::OnBtnCloseClick);
}

}  // namespace tallygrid
