#pragma once

#include "engine/scene/scene_object.h"

// Where the pieces of a free-form puzzle are in world space, whichever group holds them. Angles are degrees.
namespace tallygrid::world_pose {

Rect Bounds(const SceneObject& object);
float Rotation(const SceneObject& object);
// The shortest turn from one angle to the other.
float DeltaAngle(float from, float to);

void Translate(SceneObject& object, Vec2 way);
void RotateAround(SceneObject& object, Vec2 point, float degrees);
// The object keeps its place, size and angle.
void SetParent(SceneObject& object, SceneObject& parent);

}  // namespace tallygrid::world_pose
