/*
 * Keeps a state's table from transitions to target states. The null values are refused on the way
 * in, so `GetOutputState` can answer `NullStateID` for a missing entry without confusion, and
 * `FSMSystem::PerformTransition` relies on that.
 */
#include "framework/fsm/table/fsm_state.h"

#include "engine/platform/log.h"
#include "framework/types/enum_name.h"

namespace tallygrid::yfsm {

void FSMState::AddTransition(Transition trans, StateID id) {
    if (trans == Transition::NullTransition) {
        log::Error("FSMState ERROR: NullTransition is not allowed for a real transition");
    } else if (id == StateID::NullStateID) {
        // `emplace` leaves an existing entry alone, so the first target stands. To redirect a
        // transition, delete it first and then add it again.
        log::Error("FSMState ERROR: NullStateID is not allowed for a real ID");
    } else if (!_map.emplace(trans, id).second) {
        log::Error("FSMState ERROR: State {} already has transition {}Impossible to assign to another state",
                   EnumName(_stateID), EnumName(trans));
    }
}

void FSMState::DeleteTransition(Transition trans) {
    if (trans == Transition::NullTransition) {
        log::Error("FSMState ERROR: NullTransition is not allowed");
    } else if (_map.erase(trans) == 0) {
        log::Error("FSMState ERROR: Transition {} passed to {} was not on the state's transition list",
                   EnumName(trans), EnumName(_stateID));
    }
}

StateID FSMState::GetOutputState(Transition trans) const {
    const auto found = _map.find(trans);
    return found == _map.end() ? StateID::NullStateID : found->second;
}

}  // namespace tallygrid::yfsm
