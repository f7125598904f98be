#pragma once

#include <vector>

#include "framework/modules/mod.h"
#include "framework/types/interface_ref.h"
#include "framework/util/singleton.h"

namespace tallygrid {

// Loads the modules that are on and below its object at its creation, parents first. Once it has, it saves
// them when the application pauses or quits, and when it is destroyed.
class ModController : public Singleton<ModController> {
protected:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveMods(); }
    void OnDestroy() override;

private:
    void SaveMods() const;

    std::vector<InterfaceRef<IMod>> _mods;
    bool _isLoad = false;
};

}  // namespace tallygrid
