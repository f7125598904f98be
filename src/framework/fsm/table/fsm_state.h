#pragma once

#include <map>

#include "engine/scene/component.h"

namespace tallygrid::yfsm {

class FSMSystem;

enum class Transition { NullTransition, MenuToPlay };

enum class StateID { NullStateID, Menu, Play, Pause, GameOver };

// A state of an `FSMSystem`, with the state that each of its transitions leads to. A bad request is logged as
// an error and changes nothing.
class FSMState : public Component {
public:
    StateID ID() const { return _stateID; }
    void SetFSM(Ref<FSMSystem> machine) { fsm = std::move(machine); }

    void AddTransition(Transition trans, StateID id);
    void DeleteTransition(Transition trans);
    // `NullStateID` when the state has no such transition.
    StateID GetOutputState(Transition trans) const;

    virtual void DoBeforeEntering() {}
    virtual void DoBeforeLeaving() {}
    // For the machine's owner to call on the current state: decide on a transition, and do the state's work.
    virtual void Reason() {}
    virtual void Act() {}

protected:
    explicit FSMState(StateID id) : _stateID(id) {}

    Ref<FSMSystem> fsm;

private:
    StateID _stateID;
    std::map<Transition, StateID> _map;
};

}  // namespace tallygrid::yfsm
