#pragma once

#include "engine/animation/tween.h"
#include "engine/core/signal.h"
#include "engine/input/pointer.h"

namespace tallygrid {

// What buttons and toggles share: they dip while pressed, and can be switched off.
//
// Attributes: interactable, dip.
class Selectable : public Component, public PressHandler, public HoverHandler {
public:
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);
    // Whether a press shows.
    void SetDips(bool dips) { _dips = dips; }

    void Bind(Binder& bind) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerExit(PointerEvent& event) override;
    bool TakesPresses() const override { return _isInteractable; }

protected:
    void OnDisable() override;

private:
    void DipTo(float scale);

    bool _isInteractable = true;
    bool _dips = true;
    float _dip = 1;
    Tween _dipping;
    // Owns the dip, which killing the object's tweens must not leave half way.
    Tracked _dipOwner;
};

// Attribute: onClick.
class Button : public Selectable {
public:
    Signal<> OnClick;

    void Bind(Binder& bind) override;
    void OnPointerClick(PointerEvent& event) override;
};

}  // namespace tallygrid
