#pragma once

#include <span>
#include <vector>

#include "engine/graphics/draw_order.h"

namespace tallygrid {

// The placement from which to walk the scene in screen space.
DrawOrder::Placement WholeScreen();

// For each screen point, the topmost object whose graphic is a hit target there, or null.
std::vector<SceneObject*> HitTest(std::span<const Vec2> points);

// Every object whose handlers a press somewhere in the area would reach, whether or not another lies over it
// there: the nearest with a live `PressHandler` above each hit target that the area meets. Some may repeat.
std::vector<SceneObject*> PressTargetsWithin(const Rect& area);

// False when a canvas group at or above the object keeps input from it, or when it is being destroyed.
bool HearsInput(const SceneObject& object);

// The nearest object from `from` upward with a live `Handler` that `accepts`. Null when there is none, or
// when that one hears no input.
template <class Handler, class Accepts>
SceneObject* NearestHandler(SceneObject* from, Accepts accepts) {
    for (SceneObject* object = from; object; object = object->Parent()) {
        for (Component* component : object->GetComponents<Component>()) {
            auto* handler = dynamic_cast<Handler*>(component);
            if (!handler || !component->IsLive()) continue;
            if (!HearsInput(*object)) return nullptr;
            if (accepts(*handler)) return object;
        }
    }
    return nullptr;
}

template <class Handler>
SceneObject* NearestHandler(SceneObject* from) {
    return NearestHandler<Handler>(from, [](const Handler&) { return true; });
}

}  // namespace tallygrid
