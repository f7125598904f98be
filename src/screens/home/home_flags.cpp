#include "screens/home/home_flags.h"

#include "framework/ui/ui_stack.h"

namespace tallygrid {

void HomeFlags::ReturnHome() {
    if (_UiGroup) _UiGroup->Stack().BackTo(_UiGroup, true);
}

}  // namespace tallygrid
