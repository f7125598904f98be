#pragma once

#include "framework/fsm/table/fsm_system.h"

namespace tallygrid::yfsm {

// A sample owner of a transition-table machine, whose states are the components on and below its object.
class Control : public Component {
public:
    // Gathers the states, and makes the menu state the current one.
    void MakeFsm();
    void SetTransition(Transition t) { _fsm.PerformTransition(t); }

    const FSMSystem& Machine() const { return _fsm; }

private:
    FSMSystem _fsm;
};

// Asks its control for `MenuToPlay` at a press.
class MenuState : public FSMState {
public:
    MenuState();

    void Bind(Binder& bind) override;
    void DoBeforeEntering() override;
    void DoBeforeLeaving() override;
    void Reason() override;

    Ref<yfsm::Control> Control;
};

class PauseState : public FSMState {
public:
    PauseState() : FSMState(StateID::Pause) {}
};

class GameOverState : public FSMState {
public:
    GameOverState() : FSMState(StateID::GameOver) {}
};

}  // namespace tallygrid::yfsm
