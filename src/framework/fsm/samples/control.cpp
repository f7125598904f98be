/*
 * Collects the state components at and below an object into a transition-table machine, and turns
 * a press in the menu into the change to play. `MakeFsm` has to run before `SetTransition`, which
 * finds no current state until then.
 */
#include "framework/fsm/samples/control.h"

#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/templates/binder.h"

namespace tallygrid::yfsm {

void Control::MakeFsm() {
    _fsm = FSMSystem();
    for (FSMState* state : Object().GetComponentsInChildren<FSMState>()) _fsm.AddState(state);
    // Overrides the first state found, which `AddState` has made current.
    if (MenuState* menu = Object().GetComponentInChildren<MenuState>()) _fsm.SetCurrentState(*menu);
}

MenuState::MenuState() : FSMState(StateID::Menu) {
    AddTransition(Transition::MenuToPlay, StateID::Play);
}

void MenuState::Bind(Binder& bind) {
    bind.Field("Control", Control);
}

void MenuState::DoBeforeEntering() {
    log::Info("Enter MenuState..");
}

void MenuState::DoBeforeLeaving() {
    log::Info("Level MenuState..");
}

void MenuState::Reason() {
    if (input::WentDown()) Control->SetTransition(Transition::MenuToPlay);
}

}  // namespace tallygrid::yfsm
