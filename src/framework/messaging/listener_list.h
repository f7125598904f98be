#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ref.h"

namespace tallygrid {

// A callback that ends with its owner: one of the owner's methods, or a lambda. Either takes the values or
// nothing. Two are the same when they call the same method on the same object; a lambda equals no other.
template <class... Values>
class Listener {
public:
    template <class T, class Callback>
    Listener(T* owner, Callback callback) : _owner(owner) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            _method = std::bit_cast<MethodIdentity>(callback);
            _call = Adapt(std::bind_front(callback, owner));
        } else {
            _call = Adapt(std::move(callback));
        }
    }

    bool IsAlive() const { return static_cast<bool>(_owner); }
    bool IsOwnedBy(const Tracked* owner) const { return _owner.Get() == owner; }
    bool operator==(const Listener& other) const {
        return _method && _method == other._method && _owner == other._owner;
    }

    void operator()(Values... values) const {
        if (IsAlive()) _call(values...);
    }

private:
    using MethodIdentity = std::array<std::byte, sizeof(void (Tracked::*)())>;

    template <class Callback>
    static std::function<void(Values...)> Adapt(Callback callback) {
        if constexpr (std::is_invocable_v<Callback&, Values...>) {
            return callback;
        } else {
            return [callback = std::move(callback)](Values...) mutable { callback(); };
        }
    }

    Owner _owner;
    std::optional<MethodIdentity> _method;
    std::function<void(Values...)> _call;
};

// Listeners in the order in which they were added. Unlike with a `Signal`, a single one can be taken out
// again. Changes made during a call count from the next one.
template <class... Values>
class ListenerList {
public:
    void Add(Listener<Values...> listener) {
        std::erase_if(_listeners, [](const auto& known) { return !known.IsAlive(); });
        _listeners.push_back(std::move(listener));
    }

    // Takes out the listener's last entry.
    void Remove(const Listener<Values...>& listener) {
        const auto last = std::find(_listeners.rbegin(), _listeners.rend(), listener);
        if (last != _listeners.rend()) _listeners.erase(std::prev(last.base()));
    }

    void RemoveOwnedBy(const Tracked* owner) {
        std::erase_if(_listeners, [owner](const auto& known) { return known.IsOwnedBy(owner); });
    }

    bool IsEmpty() const { return std::ranges::none_of(_listeners, &Listener<Values...>::IsAlive); }

    void operator()(Values... values) const {
        for (const auto& listener : std::vector(_listeners)) listener(values...);
    }

private:
    std::vector<Listener<Values...>> _listeners;
};

}  // namespace tallygrid
