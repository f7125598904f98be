#pragma once

#include "engine/scene/scene_object.h"
#include "framework/util/args.h"

namespace tallygrid {

// What a pool tells the components on the root of a screen.
class IUIPoolBehaviour {
public:
    virtual void OnUISpawned() = 0;
    virtual void OnUIDespawn() = 0;

protected:
    ~IUIPoolBehaviour() = default;
};

// What a screen stack tells the components on the root of a screen.
class IUIStackBehaviour {
public:
    virtual void OnUIShow(const Args& args) = 0;
    // Follows `OnUIShow`, for a screen that takes its arguments as parameters: `args.Apply(this,
    // &X::SetData)`.
    virtual void OnUIShowArgs(const Args&) {}
    virtual void OnUIClose() = 0;
    // `cover` is true when a new page hides the screen, and false when a group lies over it.
    virtual void OnUIPause(bool cover) = 0;
    virtual void OnUIResume(bool fromCover) = 0;

protected:
    ~IUIStackBehaviour() = default;
};

// The base of every screen. It hears that it was spawned, shown, paused and resumed, closed and despawned, in
// this order; a pooled screen hears it all again when it is reused.
class UIBehaviour : public Component, public IUIPoolBehaviour, public IUIStackBehaviour {
public:
    void OnUISpawned() override {}
    void OnUIDespawn() override {}
    void OnUIShow(const Args&) override {}
    void OnUIClose() override {}
    void OnUIPause(bool /*cover*/) override {}
    void OnUIResume(bool /*fromCover*/) override {}
};

// A screen `T` whose last shown instance is reached through `Ins` while it is open. An override of either
// notice calls this base.
template <class T>
class SingleUiBehaviour : public UIBehaviour {
public:
    static Ref<T> Ins() { return _instance; }

    void OnUIShow(const Args&) override { _instance = dynamic_cast<T&>(*this); }

    void OnUIClose() override {
        if (_instance.Get() == this) _instance = nullptr;
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace tallygrid
