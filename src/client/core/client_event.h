#pragma once

#include "framework/messaging/listener_list.h"
#include "framework/util/args.h"

namespace tallygrid {

using EventListener = Listener<const Args&>;

// A piece of news between modules and screens, kept in a static field of the class that owns it. Its
// listeners live in the client's event module: they go with the client, and without one nothing here does
// anything.
//
//     static inline const ClientEvent EventOnEarnCoin;
//     EventOnEarnCoin.Register(this, &TopPanel::RefreshCoins);
//     EventOnEarnCoin.Trigger(amount);
class ClientEvent {
public:
    ClientEvent() : ID(++EvtID) {}
    ClientEvent(const ClientEvent&) = delete;

    // `listener` is a method of `owner` or a lambda, and takes `const Args&` or nothing. It is skipped once
    // `owner` is gone. Registered twice, it runs twice.
    template <class T, class Callback>
    void Register(T* owner, Callback listener) const {
        Register(EventListener(owner, std::move(listener)));
    }
    void Register(EventListener listener) const;

    // Takes out one registration of the method.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Remove(T* owner, Method method) const { Remove(EventListener(owner, method)); }
    void Remove(const EventListener& listener) const;
    // Takes out every listener of `owner`, lambdas too.
    void RemoveOwnedBy(const Tracked* owner) const;
    void RemoveAll() const;

    // Calls the listeners that are registered now, in order. One that throws is logged and ends the raise.
    template <class... Values>
    void Trigger(const Values&... values) const {
        Trigger(Args{values...});
    }
    void Trigger(const Args& args) const;

    const int ID;

private:
    static inline int EvtID = 0;
};

}  // namespace tallygrid
