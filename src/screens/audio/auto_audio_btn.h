#pragma once

#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace tallygrid {

// Gives the button or toggle beside it a click, unless that is switched off.
//
// Attribute: AudioClipPath.
class AutoAudioBtn : public Component, public PressHandler {
public:
    void Bind(Binder& bind) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    bool TakesPresses() const override { return false; }

private:
    std::string AudioClipPath = "Audio/btndown";
    // Noted at the press, because the click itself may switch the button off.
    bool _wasInteractable = false;
};

}  // namespace tallygrid
