/*
 * Keeps availability and suspension apart and redraws from both after each change, so the end of a
 * suspension shows whatever availability was set in the meantime.
 */
#include "puzzle/play/step_button.h"

#include "engine/templates/binder.h"
#include "engine/widgets/button.h"

namespace tallygrid {

void StepButton::SetAvailable(bool isAvailable) {
    _isAvailable = isAvailable;
    ShowState();
}

void StepButton::SetSuspended(bool isSuspended) {
    _isSuspended = isSuspended;
    ShowState();
}

void StepButton::ShowState() {
    img_Can->SetActive(CanAct());
    img_Cannot->SetActive(!CanAct());
    // A button that would not act gives no pressed look.
    Object().Require<Button>().SetDips(CanAct());
}

void StepButton::Bind(Binder& bind) {
    bind.Field("Can", img_Can);
    bind.Field("Cannot", img_Cannot);
}

}  // namespace tallygrid
