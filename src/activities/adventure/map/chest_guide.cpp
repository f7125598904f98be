#include "activities/adventure/map/chest_guide.h"

#include "activities/hub/activity_board.h"
#include "engine/templates/binder.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {
namespace {

// While its guide is open, it keeps the drags and the wheel from the scroll views above its object.
class ScrollLock : public Component, public DragHandler, public WheelHandler {
public:
    bool AcceptsDrag(Vec2) const override { return static_cast<bool>(Guide); }
    bool OnWheel(float) override { return static_cast<bool>(Guide); }

    Ref<ChestGuide> Guide;
};

}  // namespace

void ChestGuide::PointAt(SceneObject& slot, SceneObject& target, Vec2 shift) {
    slot.GetComponentInParent<ActivityBoard>()->ShowChestRow();
    slot.GetOrAddComponent<ScrollLock>().Guide = this;
    _mask->SetMaskArea(slot);
    _finger->SetFingerPos(target, shift);
}

void ChestGuide::Bind(Binder& bind) {
    bind.Field("GuideMask", _mask);
    bind.Field("GuideFinger", _finger);
}

void ChestGuide::OnUIShow(const Args&) {
    GameModule::EventOnPauseActivityAdventure.Register(this, [this] { Dialog::Of(this).CloseNow(); });
}

}  // namespace tallygrid
