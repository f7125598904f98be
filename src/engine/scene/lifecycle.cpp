#include "engine/scene/lifecycle.h"

#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace tallygrid {
namespace {

std::vector<Ref<Component>> waitingToStart;
std::vector<Ref<Component>> updating;
std::vector<Ref<SceneObject>> doomed;

std::vector<Component*> AllComponents() {
    return Lifecycle::Top().GetComponentsInChildren<Component>();
}

}  // namespace

SceneObject& Lifecycle::Top() {
    // Never deleted: what is left at exit must not be taken apart after the statics that it refers to.
    static SceneObject* const top = [] {
        auto* object = new SceneObject("");
        object->_size = screen::Size();
        object->_placing.Origin = screen::Size() / 2.f;
        return object;
    }();
    return *top;
}

void Lifecycle::FitTopToScreen() {
    SceneObject& top = Top();
    top._size = screen::Size();
    top._placing.Origin = screen::Size() / 2.f;
    for (SceneObject* root : top.Children()) root->RefreshRect();
    scene::RequestRedraw();
}

void Lifecycle::Create(Component& component) {
    log::Guard([&] { component.OnCreate(); });
    component._isCreated = true;
}

void Lifecycle::RefreshLive(Component& component) {
    const bool isLive = component._isCreated && !component._isDestroyed && component._isEnabled &&
                        component._object->IsActive();
    if (isLive == component._isLive) return;
    component._isLive = isLive;
    if (isLive && !component._isStarted && !component._isScheduled) {
        component._isScheduled = true;
        waitingToStart.emplace_back(component);
    }
    log::Guard([&] { isLive ? component.OnEnable() : component.OnDisable(); });
}

// Hooks may add components, so these two count through the list as it grows.
void Lifecycle::TellResized(const SceneObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._isLive) log::Guard([&] { component.OnResize(); });
    }
}

void Lifecycle::TellChildrenChanged(const SceneObject& object) {
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._isLive) log::Guard([&] { component.OnChildrenChanged(); });
    }
}

void Lifecycle::TellPaused(bool paused) {
    for (Component* component : AllComponents()) {
        if (component->_isLive) log::Guard([&] { component->OnApplicationPause(paused); });
    }
}

void Lifecycle::TellQuit() {
    for (Component* component : AllComponents()) {
        if (component->_isLive) log::Guard([&] { component->OnApplicationQuit(); });
    }
}

void Lifecycle::RunStarts() {
    while (!waitingToStart.empty()) {
        for (Ref<Component>& waiting : std::exchange(waitingToStart, {})) {
            Component* component = waiting.Get();
            if (!component) continue;
            component->_isScheduled = false;
            if (!component->_isLive || component->_object->IsDestroyed()) continue;
            component->_isStarted = true;
            log::Guard([&] { component->OnStart(); });
            updating.push_back(std::move(waiting));
        }
    }
}

void Lifecycle::RunUpdates() {
    for (const Ref<Component>& known : updating) {
        Component* component = known.Get();
        if (!component || !component->_isLive || component->_object->IsDestroyed()) continue;
        log::Guard([&] { component->OnUpdate(); });
    }
    std::erase_if(updating, [](const Ref<Component>& known) { return !known || !known->_wantsUpdates; });
}

void Lifecycle::Doom(SceneObject& object) {
    doomed.emplace_back(object);
}

// All hooks run before anything is freed, and they may doom further objects.
void Lifecycle::DestroyDoomed() {
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (!doomed[i]) continue;
        for (Component* component : doomed[i]->GetComponentsInChildren<Component>()) {
            if (std::exchange(component->_isDestroyed, true)) continue;
            RefreshLive(*component);
            StopTasks(*component);
            if (component->_isCreated) log::Guard([&] { component->OnDestroy(); });
        }
    }
    DropEndedTasks();
    for (const Ref<SceneObject>& object : std::exchange(doomed, {})) {
        if (object) object->Detach();
    }
}

}  // namespace tallygrid
