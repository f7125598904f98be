/*
 * Hands out copies of templates by name and reuses them. A request goes to the sub pool filed
 * under that name, which is made on first demand and wakes an inactive copy before it instantiates
 * another. The active flag is the only record of use, so a copy that is switched off by other code
 * counts as free too.
 */
#include "framework/util/object_pool.h"

#include <algorithm>

#include "engine/platform/plain_text.h"
#include "engine/templates/binder.h"
#include "engine/templates/template.h"

namespace tallygrid {

SubPool::SubPool(SceneObject& parent, TemplatePtr objectTemplate)
    : _parent(parent), _template(std::move(objectTemplate)) {}

std::string SubPool::Name() const {
    return _template->Name();
}

SceneObject& SubPool::Spawn() {
    // Must come first: the search below dereferences each reference without a null check.
    std::erase_if(_objects, [](const Ref<SceneObject>& copy) { return !copy || copy->IsDestroyed(); });
    const auto free =
        std::ranges::find_if(_objects, [](const Ref<SceneObject>& copy) { return !copy->IsActiveSelf(); });
    SceneObject* copy = free == _objects.end() ? nullptr : free->Get();
    if (!copy) {
        copy = &_template->Instantiate();
        copy->SetParentInPlace(&*_parent);
        _objects.push_back(copy);
    }
    copy->SetActive(true);
    return *copy;
}

void SubPool::UnSpawn(SceneObject& object) {
    if (Contains(object)) object.SetActive(false);
}

void SubPool::UnSpawnAll() {
    // Walks a copy of the list, so the loop stays valid even if a deactivation leads to a change
    // of `_objects`.
    for (const Ref<SceneObject>& copy : std::vector(_objects)) {
        if (copy) copy->SetActive(false);
    }
}

bool SubPool::Contains(const SceneObject& object) const {
    return std::ranges::find(_objects, &object, &Ref<SceneObject>::Get) != _objects.end();
}

void ObjectPool::Bind(Binder& bind) {
    bind.Value("resourceDir", ResourceDir);
}

SceneObject& ObjectPool::Spawn(const std::string& name) {
    if (!_pools.contains(name)) RegisterNew(name);
    const auto pool = _pools.find(name);
    // Pools are filed under the template's own name, so a name with a folder part can load and
    // still miss here.
    if (pool == _pools.end()) throw std::out_of_range(name + ": a pool takes a template's plain name");
    return pool->second.Spawn();
}

void ObjectPool::RegisterNew(const std::string& name) {
    const std::string path = plain_text::Trim(ResourceDir).empty() ? name : ResourceDir + '/' + name;
    const auto objectTemplate = std::static_pointer_cast<Template>(assets::LoadBuiltIn(path, Template::Kind));
    if (!objectTemplate) throw AssetError(path + ": there is no such template");
    // Keeps a pool already filed under that name, along with its copies.
    _pools.try_emplace(objectTemplate->Name(), Object(), objectTemplate);
}

void ObjectPool::UnSpawn(SceneObject& object) {
    for (auto& [name, pool] : _pools) pool.UnSpawn(object);
}

void ObjectPool::UnSpawnAll() {
    for (auto& [name, pool] : _pools) pool.UnSpawnAll();
}

ObjectPool& ObjectPoolManager::CreatePool(const std::string& poolName, const std::string& path) {
    ObjectPool& pool = SceneObject::Create(poolName + "_Pool").AddComponent<ObjectPool>();
    pool.ResourceDir = path;
    return pool;
}

}  // namespace tallygrid
