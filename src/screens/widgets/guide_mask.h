#pragma once

#include "engine/scene/scene_object.h"

namespace tallygrid {

// Four panels that dim the screen and keep the pointer from it, but for a hole over what a guide wants the
// player to touch. The hole follows its objects when they move. Its look is "UI/Pieces/GuideMask".
class GuideMask : public Component {
public:
    void SetMaskArea(ObjectOf surround) { SetMaskArea(surround, surround, surround, surround); }
    // Each edge of the hole is that edge of one object.
    void SetMaskArea(ObjectOf top, ObjectOf bottom, ObjectOf left, ObjectOf right);
    // A hole that stays where it is, in this object's space.
    void SetMaskArea(float topPosY, float bottomPosY, float leftPosX, float rightPosX);

    void Bind(Binder& bind) override;

private:
    struct Edges {
        Ref<SceneObject> Top;
        Ref<SceneObject> Bottom;
        Ref<SceneObject> Left;
        Ref<SceneObject> Right;
    };

    void OnUpdate() override;
    Rect PlaceOf(const SceneObject& target) const;
    void PlacePanels(const Rect& hole);

    Edges _panels;
    Edges _targets;
    // An outline that draws the eye to the hole.
    Ref<SceneObject> _rim;
};

}  // namespace tallygrid
