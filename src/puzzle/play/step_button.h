#pragma once

#include "engine/scene/component.h"

namespace tallygrid {

// The look of the undo, redo or clean button, which shows whether it would act: its object "Can" while it is
// available and not suspended, and otherwise its object "Cannot".
class StepButton : public Component {
public:
    bool CanAct() const { return _isAvailable && !_isSuspended; }
    void SetAvailable(bool isAvailable);
    // For the time of tip mode.
    void SetSuspended(bool isSuspended);

    void Bind(Binder& bind) override;

private:
    void OnCreate() override { ShowState(); }
    void ShowState();

    Ref<SceneObject> img_Can;
    Ref<SceneObject> img_Cannot;

    bool _isAvailable = false;
    bool _isSuspended = false;
};

}  // namespace tallygrid
