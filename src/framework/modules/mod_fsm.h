#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "framework/fsm/fsm_manager.h"
#include "framework/modules/mod.h"

namespace tallygrid {

// The module that makes the one manager of state machines and drives it.
class ModFsm : public Component, public IMod {
public:
    // The manager of the last `Load`; null before the first.
    static std::shared_ptr<mallow::IFsmManager> FsmManager() { return _fsmManager; }

    void Load() override { _fsmManager = std::make_shared<mallow::FsmManager>(); }
    void Save() override {}

protected:
    void OnUpdate() override;
    void OnApplicationQuit() override;

private:
    static inline std::shared_ptr<mallow::FsmManager> _fsmManager;
};

}  // namespace tallygrid
