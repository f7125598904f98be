#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace tallygrid {

// Short cuts for placing scene objects and finding them in the tree.
class TransformExtensionMethods {
public:
    static void SetLocalScaleX(ObjectOf target, float value);
    static void SetLocalScaleY(ObjectOf target, float value);
    // In world space.
    static void SetPositionX(ObjectOf target, float value);
    static void SetPositionY(ObjectOf target, float value);
    static void SetLocalPositionX(ObjectOf target, float value);
    static void SetLocalPositionY(ObjectOf target, float value);

    // In screen space, and as shares of the screen's size.
    static Vec2 ScreenPos(ObjectOf target);
    static Vec2 ScreenPosRate(ObjectOf target);

    static void ResetLocal(ObjectOf target);

    // Undoes the scales of all ancestors, and gives the local scale that does so.
    static Vec2 CounteractLocalScale(ObjectOf target);

    // The direct child of that name, made when there is none.
    static SceneObject& FindOrCreate(ObjectOf parent, const std::string& name);

    // The first active object, depth first from `root` itself, whose name is `name`, or holds it. Else null.
    static SceneObject* FindInAllChild(ObjectOf root, std::string_view name);
    static SceneObject* FindInAllChildFuzzy(ObjectOf root, std::string_view name);
};

}  // namespace tallygrid
