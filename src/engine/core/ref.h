#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace tallygrid {

// The base of whatever can be held by a `Ref` or own a listener, a tween or a reply: scene objects,
// components, and any plain object that derives from it. A copy is an object of its own, which the refs to
// the original know nothing of.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): an assignment keeps the target's own life.
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() = default;

private:
    template <class>
    friend class Ref;

    const std::shared_ptr<const void>& Life() const {
        if (!_life) _life = std::make_shared<char>();
        return _life;
    }

    mutable std::shared_ptr<const void> _life;
};

// Thrown on following a `Ref` that is empty or whose target is gone.
class DeadReference : public std::logic_error {
public:
    DeadReference() : std::logic_error("followed a reference to an object that does not exist") {}
};

// A handle that owns nothing. It tests false once its target is gone, and throws when followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target) {
        if (target) _life = static_cast<const Tracked*>(target)->Life();
    }
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.Get())) {}

    // Null when there is no target.
    T* Get() const { return _life.expired() ? nullptr : _target; }
    T& operator*() const {
        if (_life.expired()) throw DeadReference();
        return *_target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return !_life.expired(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

// Whatever runs later names an owner, and ends with it.
using Owner = Ref<const Tracked>;

// Wraps a callback so that it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(Owner owner, Callback callback) {
    return [owner = std::move(owner), callback = std::move(callback)](auto&&... values) mutable {
        if (owner) callback(std::forward<decltype(values)>(values)...);
    };
}

}  // namespace tallygrid
