#include "framework/ui/ui_pool.h"

#include "engine/platform/log.h"
#include "engine/templates/template.h"
#include "framework/ui/ui_behaviour.h"

namespace tallygrid {
namespace {

void Notify(const SceneObject& instance, void (IUIPoolBehaviour::*notice)()) {
    for (IUIPoolBehaviour* behaviour : instance.GetComponents<IUIPoolBehaviour>()) {
        log::Guard([&] { (behaviour->*notice)(); });
    }
}

void DestroyAll(const auto& instances) {
    for (const Ref<SceneObject>& instance : instances) {
        if (instance) instance->Destroy();
    }
}

}  // namespace

SceneObject& UIPool::Spawn(const TemplatePtr& screenTemplate) {
    if (!screenTemplate) throw AssetError("There is no template to spawn");
    SceneObject* instance = TakeIdle(screenTemplate);
    if (!instance) instance = &screenTemplate->Instantiate(&Object());

    std::vector<Ref<SceneObject>>& spawned = _templateToList[screenTemplate].Spawned;
    std::erase(spawned, nullptr);
    spawned.push_back(instance);
    instance->SetActive(true);
    Notify(*instance, &IUIPoolBehaviour::OnUISpawned);
    return *instance;
}

SceneObject* UIPool::TakeIdle(const TemplatePtr& screenTemplate) {
    std::deque<Ref<SceneObject>>& idle = _templateToList[screenTemplate].Despawned;
    while (!idle.empty()) {
        SceneObject* instance = idle.front().Get();
        idle.pop_front();
        if (instance && !instance->IsDestroyed()) return instance;
        log::Error("生成物体:{0}时出错，回收池中的一个实例为空，你是否手动的销毁了该物体",
                   screenTemplate->Name());
    }
    return nullptr;
}

void UIPool::Despawn(const Ref<SceneObject>& instance, bool destroy) {
    const TemplatePtr screenTemplate = instance ? TakeBack(instance) : nullptr;
    if (!screenTemplate) return;

    Notify(*instance, &IUIPoolBehaviour::OnUIDespawn);
    if (destroy) {
        instance->Destroy();
        return;
    }
    instance->SetActive(false);
    instance->SetParent(&Object());
    _templateToList[screenTemplate].Despawned.push_back(instance);
}

TemplatePtr UIPool::TakeBack(const Ref<SceneObject>& instance) {
    for (auto& [screenTemplate, list] : _templateToList) {
        if (std::erase(list.Spawned, instance) > 0) return screenTemplate;
    }
    return nullptr;
}

void UIPool::Clean(bool destroy) {
    const auto lists = std::exchange(_templateToList, {});
    if (!destroy) return;
    for (const auto& [screenTemplate, list] : lists) {
        DestroyAll(list.Spawned);
        DestroyAll(list.Despawned);
    }
}

}  // namespace tallygrid
