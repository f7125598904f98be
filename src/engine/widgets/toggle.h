#pragma once

#include <vector>

#include "engine/widgets/button.h"

namespace tallygrid {

class ToggleGroup;

// A switch. It belongs to the nearest toggle group above it, if there is one.
//
// Attributes: isOn, onValueChanged, and onTap, which only the player's tap raises, after the change. The
// objects named "On" and "Off" below it, if any, are shown in that state alone.
class Toggle : public Selectable {
public:
    bool IsOn() const { return _isOn; }
    // Notifies when the value changes.
    void SetOn(bool on);
    // Notifies nobody, nor for the toggles that this switches off.
    void SetOnSilently(bool on);

    Signal<bool> OnValueChanged;
    Signal<bool> OnTap;

    void Bind(Binder& bind) override;
    // In a group that allows no switching off, a tap on the toggle that is on notifies again.
    void OnPointerClick(PointerEvent& event) override;

private:
    friend class ToggleGroup;

    void OnCreate() override;
    void Change(bool on, bool notifies);
    void ShowState();
    ToggleGroup* Group() const;

    bool _isOn = false;
    std::vector<Ref<SceneObject>> _onLooks;
    std::vector<Ref<SceneObject>> _offLooks;
};

// Of the toggles below it, at most one is on.
//
// Attribute: allowSwitchOff, by which a tap may leave none on.
class ToggleGroup : public Component {
public:
    bool AllowSwitchOff = false;

    std::vector<Toggle*> Toggles() const;
    void SetAllTogglesOff();

    void Bind(Binder& bind) override;
};

}  // namespace tallygrid
