/*
 * Forwards frame times and the application's end to the current manager, if `Load` has made one.
 */
#include "framework/modules/mod_fsm.h"

#include "engine/platform/frame_time.h"

namespace tallygrid {

void ModFsm::OnUpdate() {
    // The local copy keeps the manager alive through the call, even if a `Load` replaces it
    // meanwhile.
    if (const auto manager = _fsmManager) manager->OnUpdate(frame_time::Delta(), frame_time::UnscaledDelta());
}

void ModFsm::OnApplicationQuit() {
    if (const auto manager = _fsmManager) manager->Shutdown();
}

}  // namespace tallygrid
