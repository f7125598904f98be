/*
 * Collects the modules at creation, loads them at start and saves them afterwards, possibly
 * several times, as pausing, quitting and destruction each save.
 */
#include "framework/modules/mod_controller.h"

#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"

namespace tallygrid {

void ModController::OnCreate() {
    Singleton::OnCreate();
    for (IMod* mod : Object().GetComponentsInChildren<IMod>()) _mods.emplace_back(*mod);
}

void ModController::OnStart() {
    for (const InterfaceRef<IMod>& mod : _mods) {
        // A module may have been destroyed since it was collected.
        if (mod) mod.Get()->Load();
    }
    _isLoad = true;
    log::Info("ModLoad_Finish");
}

void ModController::OnApplicationPause(bool paused) {
    if (paused) SaveMods();
}

void ModController::OnDestroy() {
    Singleton::OnDestroy();
    SaveMods();
}

void ModController::SaveMods() const {
    // Keeps modules that never loaded from saving their initial state.
    if (!_isLoad) return;
    for (const InterfaceRef<IMod>& mod : _mods) {
        if (mod) mod.Get()->Save();
    }
}

}  // namespace tallygrid
