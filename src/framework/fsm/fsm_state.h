#pragma once

#include <any>
#include <map>

#include "framework/mallow/mallow_exception.h"
#include "framework/messaging/listener_list.h"
#include "framework/types/type_id.h"

namespace tallygrid::mallow {

template <class T>
class Fsm;

// Takes the machine, the sender and the user data of an event, or nothing: `{this, &IdleState::OnHit}`.
template <class T>
using FsmEventHandler = Listener<Fsm<T>&, const std::any&, const std::any&>;

// One state of a machine whose owner is a `T`. A machine holds one object of each state class.
template <class T>
class FsmState : public Tracked {
protected:
    virtual void OnInit(Fsm<T>&) {}
    virtual void OnEnter(Fsm<T>&) {}
    virtual void OnUpdate(Fsm<T>&, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(Fsm<T>&, bool /*isShutdown*/) {}
    virtual void OnDestroy(Fsm<T>&) { _eventHandlers.clear(); }

    // The handlers of an event run while this state is the current one, in the order of subscription.
    void SubscribeEvent(int eventId, const FsmEventHandler<T>& handler) {
        HandlersFor(eventId, handler).Add(handler);
    }
    void UnsubscribeEvent(int eventId, const FsmEventHandler<T>& handler) {
        HandlersFor(eventId, handler).Remove(handler);
    }

    // Changing to the current state leaves it and enters it again.
    template <std::derived_from<FsmState> TState>
    void ChangeState(Fsm<T>& fsm) {
        fsm.ChangeState(TypeId::Of<TState>());
    }
    void ChangeState(Fsm<T>& fsm, TypeId stateType) { fsm.ChangeState(stateType); }

private:
    friend class Fsm<T>;

    using Handlers = ListenerList<Fsm<T>&, const std::any&, const std::any&>;

    Handlers& HandlersFor(int eventId, const FsmEventHandler<T>& handler) {
        if (!handler.IsAlive()) throw MallowException("Event handler is invalid.");
        return _eventHandlers[eventId];
    }

    void OnEvent(Fsm<T>& fsm, const std::any& sender, int eventId, const std::any& userData) {
        const auto found = _eventHandlers.find(eventId);
        if (found != _eventHandlers.end()) found->second(fsm, sender, userData);
    }

    std::map<int, Handlers> _eventHandlers;
};

}  // namespace tallygrid::mallow
