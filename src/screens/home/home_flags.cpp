#include "screens/home/home_flags.h"

#include "framework/ui/ui_stack.h"

namespace tallygrid {

void HomeFlags::ReturnHome() {
    if (UiGroup_) UiGroup_->Stack().BackTo(UiGroup_, true);
}

}  // namespace tallygrid
