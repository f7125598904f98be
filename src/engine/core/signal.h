#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"

namespace tallygrid {

// A notice with any number of listeners, called in the order in which they were added. A listener ends with
// its owner. Changes made during a notice count from the next one.
template <class... Values>
class Signal {
public:
    void Connect(Owner owner, std::function<void(Values...)> listener) {
        std::erase_if(_listeners, [](const Listener& known) { return !known.Holder; });
        _listeners.push_back({std::move(owner), std::move(listener)});
    }

    // The method takes the notice's values, or nothing.
    template <class T, class Base, class... Parameters>
    void Connect(T* owner, void (Base::*method)(Parameters...)) {
        Connect(owner, [owner, method]([[maybe_unused]] Values... values) {
            if constexpr (sizeof...(Parameters) == 0) {
                (owner->*method)();
            } else {
                (owner->*method)(values...);
            }
        });
    }

    void Disconnect(const Tracked* owner) {
        std::erase_if(_listeners, [owner](const Listener& known) { return known.Holder.Get() == owner; });
    }

    void Clear() { _listeners.clear(); }

    void Emit(Values... values) const {
        for (const Listener& listener : std::vector(_listeners)) {
            if (listener.Holder) listener.Call(values...);
        }
    }

private:
    struct Listener {
        Owner Holder;
        std::function<void(Values...)> Call;
    };

    std::vector<Listener> _listeners;
};

}  // namespace tallygrid
