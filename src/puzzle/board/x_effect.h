#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace tallygrid {

// Pops its object in, a moment after each time that it becomes visible.
class X_Effect : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    Tween _popping;
};

}  // namespace tallygrid
