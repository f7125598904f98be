#pragma once

#include <vector>

#include "engine/graphics/canvas.h"
#include "engine/scene/lifecycle.h"

namespace tallygrid {

// The one order in which objects are drawn and, from its end, hit.
class DrawOrder {
public:
    // What an object has from its ancestors and from itself.
    struct Placement {
        Affine Mapping;
        Rect Clip;
        float Opacity = 1;
        bool BlocksHits = true;
    };

    enum class Purpose {
        // Skips what is fully transparent, and shows the dip of buttons.
        Drawing,
        Hits,
    };

    // Calls `visit(object, graphic or null, placement)` for every active object that no mask hides entirely,
    // bottom first. `top` maps the screen into the space that the placements are wanted in, and clips there.
    template <class Visit>
    static void Walk(const Placement& top, Purpose purpose, Visit visit) {
        std::vector<Lifted> lifted;
        Descend(Lifecycle::Top(), top, purpose, visit, lifted);
        while (!lifted.empty()) {
            const auto lowest = std::ranges::min_element(lifted, {}, &Lifted::Order);
            Lifted next = *lowest;
            lifted.erase(lowest);
            next.Outer.Clip = top.Clip;
            Descend(*next.Object, next.Outer, purpose, visit, lifted);
        }
    }

private:
    struct Lifted {
        int Order;
        SceneObject* Object;
        Placement Outer;
    };

    template <class Visit>
    static void Descend(SceneObject& object, const Placement& outer, Purpose purpose, Visit& visit,
                        std::vector<Lifted>& lifted) {
        Placement own{outer.Mapping * object._placing, outer.Clip, outer.Opacity, outer.BlocksHits};
        if (object._group) {
            own.Opacity *= object._group->Alpha();
            own.BlocksHits = own.BlocksHits && object._group->BlocksHits;
            if (purpose == Purpose::Drawing && own.Opacity <= 0) return;
        }
        if (object._dip != 1 && purpose == Purpose::Drawing) {
            const Vec2 shift = object.LocalRect().Center() * (1 - object._dip);
            own.Mapping = own.Mapping * Affine::Placing(shift, Vec2(object._dip), 0);
        }
        if (own.Mapping.IsFlat()) return;
        visit(object, object._graphic, own);

        if (object._mask) {
            own.Clip = own.Clip.Intersection(own.Mapping.Bounds(object.LocalRect()));
            if (own.Clip.IsEmpty()) return;
        }
        for (const auto& child : object._children) {
            if (!child->_isActiveSelf || child->_isDoomed) continue;
            if (child->_canvas && child->_canvas->IsSorted()) {
                lifted.push_back({child->_canvas->SortingOrder(), child.get(), own});
            } else {
                Descend(*child, own, purpose, visit, lifted);
            }
        }
    }
};

}  // namespace tallygrid
