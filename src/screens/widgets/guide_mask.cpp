/*
 * Lays four panels and a rim around a rectangular hole. The hole comes from the outer edges of
 * four objects, measured anew in each update, or from fixed numbers; either way it reaches
 * PlacePanels in this object's own space.
 */
#include "screens/widgets/guide_mask.h"

#include "engine/templates/binder.h"

namespace tallygrid {

void GuideMask::SetMaskArea(ObjectOf top, ObjectOf bottom, ObjectOf left, ObjectOf right) {
    _targets = {*top, *bottom, *left, *right};
    OnUpdate();
}

void GuideMask::SetMaskArea(float topPosY, float bottomPosY, float leftPosX, float rightPosX) {
    // With the old targets still set, the next OnUpdate would move the hole back to them.
    _targets = {};
    PlacePanels({{leftPosX, bottomPosY}, {rightPosX, topPosY}});
}

void GuideMask::Bind(Binder& bind) {
    bind.Field("Mask_Top", _panels.Top);
    bind.Field("Mask_Bottom", _panels.Bottom);
    bind.Field("Mask_Left", _panels.Left);
    bind.Field("Mask_Right", _panels.Right);
    bind.Field("Rim", _rim);
}

void GuideMask::OnUpdate() {
    // When one target is gone, the hole stays where it was last put.
    if (!_targets.Top || !_targets.Bottom || !_targets.Left || !_targets.Right) return;
    PlacePanels({{PlaceOf(*_targets.Left).Min.x, PlaceOf(*_targets.Bottom).Min.y},
                 {PlaceOf(*_targets.Right).Max.x, PlaceOf(*_targets.Top).Max.y}});
}

Rect GuideMask::PlaceOf(const SceneObject& target) const {
    // The target may have another parent, so its rectangle comes by way of the screen, the space
    // that both share.
    return Object().LocalToScreen().Inverse().Bounds(target.ScreenRect());
}

// Each panel has its pivot on the edge that borders the hole.
void GuideMask::PlacePanels(const Rect& hole) {
    _panels.Top->SetLocalPosition({0, hole.Max.y});
    _panels.Bottom->SetLocalPosition({0, hole.Min.y});
    // A hole from y -100 to 300 puts the side panels at y 100 with a height of 400.
    _panels.Left->SetLocalPosition({hole.Min.x, hole.Center().y});
    _panels.Right->SetLocalPosition({hole.Max.x, hole.Center().y});
    for (const Ref<SceneObject>& side : {_panels.Left, _panels.Right})
        side->SetSize({side->Width(), hole.Height()});
    _rim->SetLocalPosition(hole.Center());
    _rim->SetSize(hole.Size());
}

}  // namespace tallygrid
