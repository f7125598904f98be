#pragma once

#include "engine/scene/task.h"

namespace tallygrid::mallow {

// A service of the framework. Nothing drives it but its owner, who updates it every frame and shuts it down.
class MallowModule {
public:
    MallowModule() = default;
    MallowModule(const MallowModule&) = delete;
    MallowModule& operator=(const MallowModule&) = delete;
    virtual ~MallowModule() = default;

    // A weight by which an owner of several modules can order them.
    virtual int Priority() const { return 0; }

    virtual Task OnInit() = 0;
    // Takes the frame's length in game time and as it really was.
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
    // Releases everything that the module holds.
    virtual void Shutdown() = 0;
};

}  // namespace tallygrid::mallow
