#pragma once

#include "engine/scene/scene_object.h"

namespace tallygrid {

// The base of a component `T` that is reached through `Ins`, which is empty while there is none. A later
// instance takes the place of an earlier one. An override of either hook calls this base.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Ins() { return _instance; }

protected:
    void OnCreate() override { _instance = dynamic_cast<T&>(*this); }

    void OnDestroy() override {
        if (_instance.Get() == this) _instance = nullptr;
    }

private:
    static inline Ref<T> _instance;
};

// The base of a manager `T` that is made on first use, on an object of its own named `T::ObjectName` that
// survives the loading of a scene.
template <class T>
class AutoSingleton : public Singleton<T> {
public:
    static T& Ins() {
        if (const Ref<T> existing = Singleton<T>::Ins()) return *existing;
        SceneObject& object = SceneObject::Create(T::ObjectName);
        object.KeepAcrossScenes();
        return object.AddComponent<T>();
    }
};

namespace core {

// A singleton whose first instance stays: a later one destroys its own object. The instance takes its object
// with it when it goes, and once it is gone the next one to be made takes its place. Only the creation hook
// is for a subclass to change.
template <class T>
class Singleton : public Component {
public:
    static Ref<T> Instance() { return _instance; }

protected:
    void OnCreate() override {
        if (_instance) {
            Object().Destroy();
        } else {
            _instance = dynamic_cast<T&>(*this);
        }
    }

    void OnDestroy() final {
        if (_instance.Get() == this) Object().Destroy();
    }

private:
    static inline Ref<T> _instance;
};

}  // namespace core
}  // namespace tallygrid
