/*
 * Finds what lies under screen points by walking the scene with `DrawOrder::Walk` and taking the
 * points into each object's local space through the inverse of its mapping. `HitTest` and
 * `Collider::At` keep the last match, so they rely on the walk reaching upper objects after lower
 * ones. `PressTargetsWithin` collects its matches instead.
 */
#include "engine/input/hit_test.h"

#include "engine/graphics/graphic.h"
#include "engine/input/pointer.h"
#include "engine/scene/screen.h"
#include "engine/templates/binder.h"

namespace tallygrid {

DrawOrder::Placement WholeScreen() {
    return {{}, {Vec2(0), screen::Size()}};
}

std::vector<SceneObject*> HitTest(std::span<const Vec2> points) {
    std::vector<SceneObject*> hits(points.size());
    if (points.empty()) return hits;
    Rect reach = Rect::Around(points.front(), Vec2(1));
    // One box around all points lets an object be turned down before its mapping is inverted. The
    // box may span gaps between the points, so each point is still tested below.
    for (const Vec2 point : points) reach = reach.Union(Rect::Around(point, Vec2(1)));

    const auto test = [&](SceneObject& object, Graphic* graphic, const DrawOrder::Placement& placement) {
        if (!graphic || !graphic->IsHitTarget() || !placement.BlocksHits) return;
        if (!placement.Mapping.Bounds(object.LocalRect()).Overlaps(reach)) return;
        const Affine toLocal = placement.Mapping.Inverse();
        const Collider* outline = object.GetComponent<Collider>();
        for (size_t i = 0; i < points.size(); ++i) {
            const Vec2 local = toLocal.Point(points[i]);
            const bool isInside = outline ? outline->Contains(local) : object.LocalRect().Contains(local);
            // The clip is in screen space, so it takes the unmapped point.
            if (isInside && placement.Clip.Contains(points[i])) hits[i] = &object;
        }
    };
    DrawOrder::Walk(WholeScreen(), DrawOrder::Purpose::Hits, test);
    return hits;
}

std::vector<SceneObject*> PressTargetsWithin(const Rect& area) {
    std::vector<SceneObject*> targets;
    const auto test = [&](SceneObject& object, Graphic* graphic, const DrawOrder::Placement& placement) {
        if (!graphic || !graphic->IsHitTarget() || !placement.BlocksHits) return;
        // Only rectangles are compared here; a collider's outline does not narrow the reach.
        const Rect reach = placement.Clip.Intersection(placement.Mapping.Bounds(object.LocalRect()));
        if (!reach.Overlaps(area)) return;
        if (SceneObject* target = NearestHandler<PressHandler>(&object)) targets.push_back(target);
    };
    DrawOrder::Walk(WholeScreen(), DrawOrder::Purpose::Hits, test);
    return targets;
}

// Climbs to the root, so one destroyed ancestor, or one live group with `Interactable` off,
// silences everything below it. A group that is not live has no say.
bool HearsInput(const SceneObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    if (object.IsDestroyed() || (group && group->IsLive() && !group->Interactable)) return false;
    return !object.Parent() || HearsInput(*object.Parent());
}

Collider* Collider::At(Vec2 worldPoint) {
    const Vec2 point = screen::FromWorld(worldPoint);
    Collider* topmost = nullptr;
    // Unlike `HitTest`, this needs no graphic and does not look at `BlocksHits`.
    const auto test = [&](SceneObject& object, Graphic*, const DrawOrder::Placement& placement) {
        const Vec2 local = placement.Mapping.Inverse().Point(point);
        if (!placement.Clip.Contains(point) || !object.LocalRect().Contains(local)) return;
        Collider* collider = object.GetComponent<Collider>();
        if (collider && collider->IsLive() && collider->Contains(local)) topmost = collider;
    };
    DrawOrder::Walk(WholeScreen(), DrawOrder::Purpose::Hits, test);
    return topmost;
}

bool Collider::Contains(Vec2 localPoint) const {
    const Rect area = Object().LocalRect();
    if (!area.Contains(localPoint)) return false;
    // Without an outline the loop does nothing and the rectangle alone decides.
    for (size_t i = 0; i < _outline.size(); ++i) {
        const Vec2 corner = area.At(_outline[i]);
        const Vec2 side = area.At(_outline[(i + 1) % _outline.size()]) - corner;
        const Vec2 toPoint = localPoint - corner;
        // The cross product is negative when the point lies on the outer side of a
        // counter-clockwise edge. In a unit rectangle the hexagon's first side is (0.5, 0.25); for
        // the point (0.9, 0.1), 0.5 * 0.1 is less than 0.25 * 0.4, so it is outside. A point on
        // the edge counts as inside.
        if (side.x * toPoint.y < side.y * toPoint.x) return false;
    }
    return true;
}

void Collider::Bind(Binder& bind) {
    // Both attributes fill `_outline`. Corners must run counter-clockwise, or `Contains` would
    // refuse the inside.
    bind.Choice("outline", _outline,
                {{"hexagon", {{0.5f, 0}, {1, 0.25f}, {1, 0.75f}, {0.5f, 1}, {0, 0.75f}, {0, 0.25f}}},
                 {"flat-hexagon", {{0.25f, 0}, {0.75f, 0}, {1, 0.5f}, {0.75f, 1}, {0.25f, 1}, {0, 0.5f}}}});
    bind.Value("points", _outline);
}

}  // namespace tallygrid
