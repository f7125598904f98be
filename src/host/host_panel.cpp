/*
 * Leads acceptance, dismissal and the back key into one closing path that ends in `OnClosed`.
 */
#include "host/host_panel.h"

#include "engine/templates/binder.h"

namespace tallygrid {

void HostPanel::Bind(Binder& bind) {
    bind.Handler("Accept", &HostPanel::Accept);
    bind.Handler("Dismiss", &HostPanel::Dismiss);
}

bool HostPanel::OnBackKey() {
    Dismiss();
    return true;
}

// A second close returns at the check. The object is destroyed before the signal, so listeners act
// on a panel that is already closing.
void HostPanel::Close(bool isAccepted) {
    if (Object().IsDestroyed()) return;
    Object().Destroy();
    OnClosed.Emit(isAccepted);
}

}  // namespace tallygrid
