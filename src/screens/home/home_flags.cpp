/*
 * Returns to the home group through its own stack, and restores the shared flags to their starting
 * values.
 */
#include "screens/home/home_flags.h"

#include "framework/ui/ui_stack.h"

namespace tallygrid {

void HomeFlags::ReturnHome() {
    if (UiGroup_) UiGroup_->Stack().BackTo(UiGroup_, true);
}

void HomeFlags::Reset() {
    UiGroup_ = {};
    PassLevelCount = 0;
    ExitGameCount = 0;
    IsGuideOpen = false;
    IsGuideClose = false;
    IsClose = false;
}

}  // namespace tallygrid
