/*
 * Shrinks a pressed widget a little and lets it return, and emits a click as long as the widget is
 * interactable. Press, release and exit share one tween helper, which starts from the scale
 * reached so far, so that a press cut short goes back without a jump.
 */
#include "engine/widgets/button.h"

#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

// A wide button dips by about as many pixels as a small one.
constexpr float DipPixels = 14;
constexpr float DeepestDip = 0.9f;
constexpr float DipSeconds = 0.07f;

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    if (!interactable) DipTo(1);
}

void Selectable::Bind(Binder& bind) {
    bind.Value("interactable", _isInteractable);
    bind.Value("dip", _dips);
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (!_isInteractable || !_dips) return;
    // A button 200 pixels wide goes to 1 - 14 / 200 = 0.93; below 140 pixels the floor of 0.9
    // holds.
    DipTo(std::max(DeepestDip, 1 - DipPixels / std::max(Object().Width(), Object().Height())));
}

void Selectable::OnPointerUp(PointerEvent&) {
    DipTo(1);
}

void Selectable::OnPointerExit(PointerEvent&) {
    DipTo(1);
}

void Selectable::OnDisable() {
    _dipping.Kill();
    Object().SetDip(_dip = 1);
}

void Selectable::DipTo(float scale) {
    _dipping.Kill();
    if (scale == _dip) return;
    _dipping =
        tween::Value(&_dipOwner, _dip, scale, DipSeconds, [this](float dip) { Object().SetDip(_dip = dip); });
    _dipping.Unscaled();
}

void Button::Bind(Binder& bind) {
    Selectable::Bind(bind);
    bind.Event("onClick", OnClick);
}

void Button::OnPointerClick(PointerEvent&) {
    if (IsInteractable()) OnClick.Emit();
}

}  // namespace tallygrid
