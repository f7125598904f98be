#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"

namespace tallygrid {

// Repeats a notice for as long as its object is held down.
//
// Attributes: startDelay and taskFrequency, in seconds; onRepeat.
class ItemLongTapLoopDoTask : public Component, public PressHandler {
public:
    float StartDelay = 0.8f;
    float TaskFrequency = 0.2f;
    Signal<> OnRepeat;

    void Bind(Binder& bind) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    void OnUpdate() override;
    void OnDisable() override { _isHeld = false; }

    bool _isHeld = false;
    float _heldTime = 0;
    float _repeatTimer = 0;
};

}  // namespace tallygrid
