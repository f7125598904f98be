/*
 * Takes the particle systems off game time once, at creation, and then moves them on by the
 * unscaled frame time. Systems added below the object later are not picked up.
 */
#include "screens/widgets/partical_system_ignore_time_scale.h"

#include "engine/platform/frame_time.h"
#include "engine/scene/scene_object.h"

namespace tallygrid {

void ParticalSystemIgnoreTimeScale::OnCreate() {
    for (ParticleSystem* system : Object().GetComponentsInChildren<ParticleSystem>()) {
        system->FollowsGameTime = false;
        _systems.emplace_back(system);
    }
}

void ParticalSystemIgnoreTimeScale::OnUpdate() {
    for (const Ref<ParticleSystem>& system : _systems) system->Simulate(frame_time::UnscaledDelta());
}

}  // namespace tallygrid
