/*
 * Reads and changes the placement of objects in world space, although an object's own rotation is
 * relative to its parent.
 */
#include "screens/jigsaw/kit/world_pose.h"

#include "engine/scene/screen.h"

namespace tallygrid::world_pose {

Rect Bounds(const SceneObject& object) {
    const Rect onScreen = object.ScreenRect();
    return {screen::ToWorld(onScreen.Min), screen::ToWorld(onScreen.Max)};
}

float Rotation(const SceneObject& object) {
    return object.Rotation() + (object.Parent() ? Rotation(*object.Parent()) : 0);
}

float DeltaAngle(float from, float to) {
    // The result lies between -180 and 180: from 350 to 10 it is 20, not -340.
    return std::remainder(to - from, 360.f);
}

void Translate(SceneObject& object, Vec2 way) {
    object.SetWorldPosition(object.WorldPosition() + way);
}

void RotateAround(SceneObject& object, Vec2 point, float degrees) {
    object.SetWorldPosition(Affine::Placing(point, Vec2(1), degrees).Point(object.WorldPosition() - point));
    object.SetRotation(object.Rotation() + degrees);
}

void SetParent(SceneObject& object, SceneObject& parent) {
    // Read before the parent changes, as Rotation sums the angles up the chain. A world angle of
    // 30 becomes -60 under a parent at 90.
    const float rotation = Rotation(object);
    object.SetParentInPlace(&parent);
    object.SetRotation(rotation - Rotation(parent));
}

}  // namespace tallygrid::world_pose
