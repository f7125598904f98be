/*
 * Both components advance their object each frame by a rate times the frame's length, so the speed
 * does not depend on the frame rate.
 */
#include "framework/ui/steady_motion.h"

#include "engine/platform/frame_time.h"
#include "engine/templates/binder.h"

namespace tallygrid {

void Rotate::Bind(Binder& bind) {
    bind.Value("eulerAngle", EulerAngle);
    bind.Value("timeScale", TimeScale);
}

void Rotate::OnUpdate() {
    constexpr float FullTurn = 360;
    const float seconds = TimeScale ? frame_time::Delta() : frame_time::UnscaledDelta();
    // The remainder keeps the angle from growing until a float loses precision: 350 + 20 gives 10.
    Object().SetRotation(std::fmod(Object().Rotation() + EulerAngle * seconds, FullTurn));
}

void Move::Bind(Binder& bind) {
    bind.Value("speed", Speed);
}

void Move::OnUpdate() {
    // The rotations of the object and all its ancestors are summed, because the step is applied in
    // world space.
    float degrees = 0;
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        degrees += object->Rotation();
    const Vec2 step = Affine::Placing(Vec2(0), Vec2(1), degrees).Vector(Speed * frame_time::Delta());
    Object().SetWorldPosition(Object().WorldPosition() + step);
}

}  // namespace tallygrid
