#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/json/json.h"

namespace tallygrid {

// An active object that is on display: within the window and its masks, and not faded out by a group.
struct DisplayedObject {
    SceneObject* Object;
    // In window pixels.
    Rect Place;

    // In drawing order.
    static std::vector<DisplayedObject> All();
    // Those whose path ends with these whole names, as "Content/BtnPlay".
    static std::vector<DisplayedObject> Matching(std::string_view pathEnd);

    // It handles presses, and one at its centre would reach it.
    bool IsPressable() const;
    JObject ToJson() const;
};

}  // namespace tallygrid
