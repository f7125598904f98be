#pragma once

#include <vector>

#include "framework/fsm/table/fsm_state.h"

namespace tallygrid::yfsm {

// A state machine driven by the transition tables of its states, which are components that the scene owns. A
// bad request is logged as an error and changes nothing.
class FSMSystem : public Tracked {
public:
    StateID CurrentStateID() const { return _currentState ? _currentState->ID() : StateID::NullStateID; }
    Ref<FSMState> CurrentState() const { return _currentState; }

    // The first state becomes the current one.
    void AddState(FSMState* s);
    void DeleteState(StateID id);
    // Without the steps of leaving and entering.
    void SetCurrentState(FSMState& s) { _currentState = s; }
    void PerformTransition(Transition trans);

private:
    Ref<FSMState> Find(StateID id) const;

    std::vector<Ref<FSMState>> _states;
    Ref<FSMState> _currentState;
};

}  // namespace tallygrid::yfsm
