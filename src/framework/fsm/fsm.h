/*
 * Runs a state machine whose states are objects found by their exact class. The constructor
 * registers and initialises them, `Start` enters the first, `Update` and `FireEvent` pass calls to
 * the current one, and `Shutdown` leaves it and destroys them all. States move the machine on
 * through the private `ChangeState`. Entering goes through `Enter` in both cases, so the current
 * state and its time change together.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include <fmt/core.h>

#include "framework/fsm/fsm_base.h"
#include "framework/fsm/fsm_state.h"

namespace tallygrid::mallow {

// A state machine that belongs to a `T`, whose states are addressed by their classes. It is idle until
// `Start`, has a current state from then until `Shutdown`, and is not used after that.
template <class T>
class Fsm final : public FsmBase {
public:
    using State = FsmState<T>;
    using States = std::vector<std::shared_ptr<State>>;

    // Initialises the states in order. The owner must outlive the machine's use.
    Fsm(std::string name, T* owner, const States& states)
        : FsmBase(std::move(name), TypeId::Of<T>()), _owner(owner) {
        if (!owner) throw MallowException("FSM owner is invalid.");
        if (states.empty()) throw MallowException("FSM states is invalid.");
        // Each state is initialised before the next is registered: with A and B, A's `OnInit` sees
        // a state count of 1 and cannot find B, while B's sees 2 and finds A.
        for (const std::shared_ptr<State>& state : states) Register(state);
    }

    T& Owner() const { return *_owner; }
    int FsmStateCount() const override { return static_cast<int>(_states.size()); }
    bool IsRunning() const override { return _currentState != nullptr; }
    bool IsDestroyed() const override { return _isDestroyed; }
    State* CurrentState() const { return _currentState.get(); }
    float CurrentStateTime() const override { return _currentStateTime; }

    std::optional<std::string> CurrentStateName() const override {
        return _currentState ? std::optional(FullTypeName(ClassOf(*_currentState))) : std::nullopt;
    }

    template <std::derived_from<State> TState>
    void Start() {
        Start(TypeId::Of<TState>());
    }

    void Start(TypeId stateType) {
        if (IsRunning()) throw MallowException("FSM is running, can not start again.");
        const std::shared_ptr<State> state = FindChecked(stateType);
        // Reached for a proper state class that this machine lacks; a type that is no state at all
        // has already thrown in `FindChecked`.
        if (!state) Fail("FSM '{}' can not start state '{}' which is not exist.", stateType.Info());
        Enter(state);
    }

    template <std::derived_from<State> TState>
    bool HasState() const {
        return GetState<TState>() != nullptr;
    }
    // Throws for an empty type or one that is no state, where the template above would not
    // compile.
    bool HasState(TypeId stateType) const { return GetState(stateType) != nullptr; }

    // Null when the machine has no state of exactly that class.
    template <std::derived_from<State> TState>
    TState* GetState() const {
        // The cast needs no check, since `Find` matches the object's exact class.
        return static_cast<TState*>(Find(typeid(TState)).get());
    }
    State* GetState(TypeId stateType) const { return FindChecked(stateType).get(); }
    States GetAllStates() const { return _states; }

    // Runs the current state's handlers for the event.
    void FireEvent(const std::any& sender, int eventId, const std::any& userData = {}) {
        // Throws while the machine is idle, whereas `Update` then returns quietly.
        RunningState()->OnEvent(*this, sender, eventId, userData);
    }

    void Update(float elapseSeconds, float realElapseSeconds) override {
        if (!IsRunning()) return;
        // The time is added first, so a state's `OnUpdate` sees the present frame included: at
        // 0.02 seconds a frame, its first update reads 0.02 and its second 0.04.
        _currentStateTime += elapseSeconds;
        RunningState()->OnUpdate(*this, elapseSeconds, realElapseSeconds);
    }

    void Shutdown() override {
        // The state is still the current one during `OnLeave`; `true` tells it that the machine is
        // shutting down, where a change of state passes `false`.
        if (IsRunning()) RunningState()->OnLeave(*this, true);
        _currentState = nullptr;
        _currentStateTime = 0;
        // The loop runs over a copy of the list. The machine already counts as idle here, but its
        // named data can still be read, as it is cleared only afterwards.
        for (const std::shared_ptr<State>& state : GetAllStates()) state->OnDestroy(*this);
        _states.clear();
        ClearData();
        _isDestroyed = true;
    }

private:
    // Gives `FsmState` access to `ChangeState`. Friendship is not inherited, so a concrete state
    // has to go through that base class.
    friend State;

    static const std::type_info& ClassOf(const State& state) { return typeid(state); }

    void Register(const std::shared_ptr<State>& state) {
        if (!state) throw MallowException("FSM states is invalid.");
        // States are told apart by class alone, so two objects of one class cannot share a
        // machine.
        if (Find(ClassOf(*state))) Fail("FSM '{}' state '{}' is already exist.", ClassOf(*state));
        _states.push_back(state);
        state->OnInit(*this);
    }

    std::shared_ptr<State> Find(const std::type_info& stateClass) const {
        const auto found =
            std::ranges::find_if(_states, [&](const auto& state) { return ClassOf(*state) == stateClass; });
        return found == _states.end() ? nullptr : *found;
    }

    std::shared_ptr<State> FindChecked(TypeId stateType) const {
        if (!stateType) throw MallowException("State type is invalid.");
        const std::shared_ptr<State> state = Find(stateType.Info());
        // Null means a valid state class that the machine lacks, which the callers turn into their
        // own error or answer.
        if (state || stateType.IsA<State>()) return state;
        throw MallowException(fmt::format("State type '{}' is invalid.", stateType.FullName()));
    }

    // A share of the current state, which keeps it alive should it shut the machine down.
    std::shared_ptr<State> RunningState() const {
        if (!_currentState) throw MallowException("Current state is invalid.");
        return _currentState;
    }

    void ChangeState(TypeId stateType) {
        const std::shared_ptr<State> target = FindChecked(stateType);
        const std::shared_ptr<State> current = RunningState();
        // This check comes before `OnLeave`, so a failed change leaves the current state running.
        // The current state's own class is a valid target: it is left and entered again, with its
        // time back at 0.
        if (!target) Fail("FSM '{}' can not change state to '{}' which is not exist.", stateType.Info());
        current->OnLeave(*this, false);
        Enter(target);
    }

    void Enter(const std::shared_ptr<State>& state) {
        _currentState = state;
        _currentStateTime = 0;
        // Comes last, so that `OnEnter` finds its state current with a time of 0, and may change
        // the state again: if A's `OnEnter` moves to B, B is current when this returns.
        state->OnEnter(*this);
    }

    [[noreturn]] void Fail(std::string_view format, const std::type_info& stateClass) const {
        throw MallowException(fmt::format(fmt::runtime(format), FullName(), FullTypeName(stateClass)));
    }

    T* _owner;
    States _states;
    std::shared_ptr<State> _currentState;
    float _currentStateTime = 0;
    bool _isDestroyed = false;
};

}  // namespace tallygrid::mallow
