/*
 * Runs a machine over states listed once per ID. A transition is resolved in two steps: the
 * current state's table gives an ID, and the list gives the state with that ID.
 */
#include "framework/fsm/table/fsm_system.h"

#include "engine/platform/log.h"
#include "framework/types/enum_name.h"

namespace tallygrid::yfsm {

void FSMSystem::AddState(FSMState* s) {
    if (!s) return log::Error("FSM ERROR: Null reference is not allowed");
    if (Find(s->ID())) {
        return log::Error("FSM ERROR: Impossible to add state {} because state has already been added",
                          EnumName(s->ID()));
    }
    // The first state becomes current without a call of its `DoBeforeEntering`.
    if (_states.empty()) _currentState = s;
    _states.emplace_back(s);
    s->SetFSM(this);
}

void FSMSystem::DeleteState(StateID id) {
    if (id == StateID::NullStateID)
        return log::Error("FSM ERROR: NullStateID is not allowed for a real state");
    const Ref<FSMState> state = Find(id);
    if (!state) {
        return log::Error("FSM ERROR: Impossible to delete state {}. It was not on the list of states",
                          EnumName(id));
    }
    std::erase(_states, state);
}

void FSMSystem::PerformTransition(Transition trans) {
    if (trans == Transition::NullTransition) {
        return log::Error("FSM ERROR: NullTransition is not allowed for a real transition");
    }
    const StateID id = _currentState ? _currentState->GetOutputState(trans) : StateID::NullStateID;
    // Fails also for an ID that the table names but no listed state has. Both lookups come before
    // the first change, so a failed transition leaves the machine as it was.
    const Ref<FSMState> target = id == StateID::NullStateID ? nullptr : Find(id);
    if (!target) {
        return log::Error("FSM ERROR: State {} does not have a target state  for transition {}",
                          EnumName(CurrentStateID()), EnumName(trans));
    }
    // During `DoBeforeLeaving` the machine still reports the old state as current, during
    // `DoBeforeEntering` already the new one.
    _currentState->DoBeforeLeaving();
    _currentState = target;
    _currentState->DoBeforeEntering();
}

Ref<FSMState> FSMSystem::Find(StateID id) const {
    for (const Ref<FSMState>& state : _states) {
        // A reference that tests false is passed over, so its ID is free for `AddState` again.
        if (state && state->ID() == id) return state;
    }
    return nullptr;
}

}  // namespace tallygrid::yfsm
