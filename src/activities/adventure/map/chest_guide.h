#pragma once

#include "framework/ui/ui_behaviour.h"
#include "screens/widgets/guide_finger.h"
#include "screens/widgets/guide_mask.h"

namespace tallygrid {

// Stands on the root of a guide that leaves nothing but one chest slot to touch. Such a guide has no close
// button, so this keeps the slot within reach: it is scrolled into sight and cannot be dragged away, and the
// guide closes when a pause of the season covers it. Its look is "UI/Adventure/ChestGuide".
class ChestGuide : public UIBehaviour {
public:
    // Frames the slot, and puts the fingertip on `target`, moved by `shift`.
    void PointAt(SceneObject& slot, SceneObject& target, Vec2 shift = Vec2(0));

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;

private:
    Ref<GuideMask> _mask;
    Ref<GuideFinger> _finger;
};

}  // namespace tallygrid
