#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tallygrid {

// The names of the materials of its object's particles. It is a record for editing tools: the engine draws
// without materials.
class ParticleRenderer : public Component {
public:
    std::vector<std::string> Materials;
};

// Gives the `ParticleRenderer` on its object several materials at once.
//
// Attribute: mats.
class MulMatParticle : public Component {
public:
    // Hands them on at once, as does the component's creation.
    void SetMats(std::vector<std::string> mats);

    void Bind(Binder& bind) override;

private:
    void OnCreate() override { HandOn(); }
    void HandOn() const;

    std::vector<std::string> _mats;
};

}  // namespace tallygrid
