/*
 * Hands the material names, set by code or bound from `mats`, to the object's `ParticleRenderer`,
 * adding one where there is none.
 */
#include "framework/editing/mul_mat_particle.h"

#include "engine/templates/binder.h"

namespace tallygrid {

void MulMatParticle::SetMats(std::vector<std::string> mats) {
    _mats = std::move(mats);
    HandOn();
}

void MulMatParticle::Bind(Binder& bind) {
    bind.Value("mats", _mats);
}

void MulMatParticle::HandOn() const {
    Object().GetOrAddComponent<ParticleRenderer>().Materials = _mats;
}

}  // namespace tallygrid
