#pragma once

#include "engine/animation/tweener.h"
#include "engine/scene/scene_object.h"
#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

// Plays the tweeners beside it from their beginning whenever its screen is shown.
class TweenOnUIShow : public UIBehaviour {
public:
    void OnUIShow(const Args&) override {
        for (Tweener* tweener : Object().GetComponents<Tweener>()) tweener->Restart();
    }
};

}  // namespace tallygrid
