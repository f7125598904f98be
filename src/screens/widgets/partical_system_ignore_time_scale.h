#pragma once

#include "engine/graphics/particle_system.h"

namespace tallygrid {

// Runs the particle systems at and below its object in real time, so that they go on while the game stands.
class ParticalSystemIgnoreTimeScale : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<Ref<ParticleSystem>> _systems;
};

}  // namespace tallygrid
