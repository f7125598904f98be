#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"
#include "framework/fsm/table/fsm_state.h"

namespace tallygrid::yfsm {

// A sample state that, while a finger is down, places rows of bullets centred on a gun port: about ten rows a
// second, each of a tenth of the bullets, and at least one.
class PlayState : public FSMState {
public:
    PlayState() : FSMState(StateID::Play) {}

    void Bind(Binder& bind) override;
    void DoBeforeEntering() override;
    void Act() override;

    // The sample neither limits nor takes back its bullets.
    int MaxBulletNum(int) const { return 0; }
    void OnBulletOutSide(SceneObject&) {}

    Ref<SceneObject> gunPort;
    // Its instances become siblings of the gun port.
    TemplatePtr bullet;
    float bulletOffset = 0;
    float bulletCountPerSecond = 0;

private:
    void PlaceRow(int count);

    float _timer = 0;
};

}  // namespace tallygrid::yfsm
