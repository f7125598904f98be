#pragma once

#include "engine/scene/scene_object.h"

namespace tallygrid {

// The hand with which a guide points. Its look is "UI/Pieces/GuideFinger".
class GuideFinger : public Component {
public:
    // From the fingertip to the middle of the hand, as long as the hand is not turned.
    static constexpr Vec2 FingerOffset{75, -75};

    // Puts the fingertip on the middle of the target, moved by `shift`, and keeps it there, however the
    // hand is turned.
    void SetFingerPos(ObjectOf targetObject, Vec2 shift = Vec2(0));
    // Whether it shows a drag to the right, or taps.
    void SetIsPaint(bool isPaint);

private:
    void OnUpdate() override;

    Ref<SceneObject> _target;
    Vec2 _shift{0};
};

}  // namespace tallygrid
