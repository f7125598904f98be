#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/task.h"

namespace tallygrid {

class Binder;
class SceneObject;
struct RunningTask;

// A started task, for stopping it early.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<RunningTask> task) : _task(std::move(task)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningTask> _task;
};

// A piece of behaviour on a scene object, which owns it. The scene calls its hooks; what a hook throws is
// logged, and the frame goes on. A component is live while it is enabled and its object active in the scene.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Not yet available in the constructor.
    SceneObject& Object() const { return *_object; }
    // The class's name without its namespaces.
    std::string TypeName() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return _isLive; }

    // Runs the task up to its first wait, then on in later frames. It stops when the object is deactivated or
    // destroyed, and does not start on an inactive one.
    TaskHandle StartTask(Task task);
    void StopAllTasks();

    // Names the fields, values and handlers that a template fills in. Runs before `OnCreate`.
    virtual void Bind(Binder&) {}

protected:
    // At once, even on an inactive object. In a template: once all of it is built and bound.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Before the first update, in the first frame in which the component is live.
    virtual void OnStart() {}
    // Every frame while live, after input. An override does not call this base.
    virtual void OnUpdate() { _wantsUpdates = false; }
    virtual void OnDisable() {}
    // At the end of the frame, while everything else that goes in that frame can still be reached.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    // While live: the object's rectangle changed its size.
    virtual void OnResize() {}
    // While live: a child came, went, changed its place in the order, its activity or its size.
    virtual void OnChildrenChanged() {}

private:
    friend class SceneObject;
    friend class Lifecycle;

    SceneObject* _object = nullptr;
    bool _isEnabled = true;
    bool _isLive = false;
    bool _isCreated = false;
    bool _isStarted = false;
    bool _isDestroyed = false;
    bool _isScheduled = false;
    bool _wantsUpdates = true;
    bool _hasTasks = false;
};

}  // namespace tallygrid
