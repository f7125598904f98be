/*
 * Works out the hand's place from its target in each update, and at once when a target is set.
 */
#include "screens/widgets/guide_finger.h"

#include "engine/animation/animator.h"

namespace tallygrid {

void GuideFinger::SetFingerPos(ObjectOf targetObject, Vec2 shift) {
    _target = *targetObject;
    _shift = shift;
    OnUpdate();
}

void GuideFinger::SetIsPaint(bool isPaint) {
    Object().Require<Animator>().SetBool("IsPaint", isPaint);
}

void GuideFinger::OnUpdate() {
    if (!_target) return;
    const Vec2 middle = Object().Parent()->FromScreen(_target->ScreenRect().Center());
    // The offset turns and scales with the hand: unturned at half scale, (75, -75) becomes (37.5,
    // -37.5).
    const Vec2 toMiddle = Affine::Placing(Vec2(0), Object().Scale(), Object().Rotation()).Point(FingerOffset);
    Object().SetLocalPosition(middle + _shift + toMiddle);
}

}  // namespace tallygrid
