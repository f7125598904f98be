/*
 * Taps and setters alike switch through Change, which stores the state, shows it, turns off the
 * rest of the group and then notifies. Neither side stores the membership. A toggle looks up its
 * group, and a group its toggles, at each use.
 */
#include "engine/widgets/toggle.h"

#include "engine/templates/binder.h"

namespace tallygrid {

void Toggle::SetOn(bool on) {
    Change(on, true);
}

void Toggle::SetOnSilently(bool on) {
    Change(on, false);
}

void Toggle::Bind(Binder& bind) {
    Selectable::Bind(bind);
    bind.Value("isOn", _isOn);
    bind.Field("On", _onLooks);
    bind.Field("Off", _offLooks);
    bind.Event("onValueChanged", OnValueChanged);
    bind.Event("onTap", OnTap);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    if (_isOn && Group() && !Group()->AllowSwitchOff) {
        OnValueChanged.Emit(true);
    } else {
        SetOn(!_isOn);
    }
    OnTap.Emit(_isOn);
}

void Toggle::OnCreate() {
    ShowState();
}

// The others of the group have heard that they are off before this one hears that it is on.
void Toggle::Change(bool on, bool notifies) {
    // The state is stored before anyone is told, so a handler that sets the same value again ends
    // here.
    if (std::exchange(_isOn, on) == on) return;
    ShowState();
    // Switching off skips this, so the calls below go no deeper into the group.
    if (on && Group()) {
        for (Toggle* other : Group()->Toggles()) {
            if (other != this) other->Change(false, notifies);
        }
    }
    if (notifies) OnValueChanged.Emit(on);
}

void Toggle::ShowState() {
    for (const Ref<SceneObject>& look : _onLooks) look->SetActive(_isOn);
    for (const Ref<SceneObject>& look : _offLooks) look->SetActive(!_isOn);
}

ToggleGroup* Toggle::Group() const {
    return Object().GetComponentInParent<ToggleGroup>();
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles = Object().GetComponentsInChildren<Toggle>();
    // Toggles under a nested group are found too, but belong to that one.
    std::erase_if(toggles, [this](const Toggle* toggle) { return toggle->Group() != this; });
    return toggles;
}

void ToggleGroup::SetAllTogglesOff() {
    // AllowSwitchOff limits taps alone and is not asked here.
    for (Toggle* toggle : Toggles()) toggle->SetOn(false);
}

void ToggleGroup::Bind(Binder& bind) {
    bind.Value("allowSwitchOff", AllowSwitchOff);
}

}  // namespace tallygrid
