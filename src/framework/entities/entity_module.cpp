/*
 * Files entities under running ids, in one group for each kind, and drives them until they are
 * destroyed. `AddEntity` makes a kind's group, with a scene object of its own, when the first
 * entity of that kind arrives. The updates and the shutdown go through `ForEachEntity`, which
 * works on a copied list of references, so that a callback may add or end entities while the pass
 * runs.
 */
#include "framework/entities/entity_module.h"

#include <utility>

#include "engine/scene/scene_object.h"

namespace tallygrid::mallow {

int EntityModule::AddEntity(EntityGroupType groupId, IEntity& entity) {
    EntityGroup& group = GroupFor(groupId);
    // The counter is shared by all modules and groups: the first entity gets 1 and the next 2,
    // even when their kinds differ.
    const int id = _entityIndex++;
    group.AddEntity(id, entity);
    // An `IEntity` that is not an `Entity` is filed in the group without being moved under its
    // scene object.
    if (const auto* component = dynamic_cast<Entity*>(&entity))
        component->Object().SetParentInPlace(&group.Object());
    return id;
}

IEntity* EntityModule::GetEntity(int entityId) const {
    for (const Ref<EntityGroup>& group : _groups) {
        if (group && group->DicEntity().contains(entityId)) return group->DicEntity().at(entityId).Get();
    }
    return nullptr;
}

EntityGroup* EntityModule::GetEntityGroup(EntityGroupType groupType) const {
    for (const Ref<EntityGroup>& group : _groups) {
        if (group && group->groupId == groupType) return group.Get();
    }
    return nullptr;
}

Task EntityModule::OnInit() {
    co_await Wait::NextFrame();
}

void EntityModule::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (!std::exchange(_hasInitialised, true)) {
        ForEachEntity(&IEntity::OnInit);
        ForEachEntity(&IEntity::OnShow);
    }
    ForEachEntity([&](IEntity& entity) { entity.OnUpdate(elapseSeconds, realElapseSeconds); });
}

void EntityModule::Shutdown() {
    ForEachEntity(&IEntity::OnHide);
    ForEachEntity([](IEntity& entity) {
        if (const auto* component = dynamic_cast<Entity*>(&entity)) component->Object().Destroy();
    });
    // `_groups` is emptied first, so an entity added later gets a new group instead of a cleared
    // one.
    for (const Ref<EntityGroup>& group : std::exchange(_groups, {})) {
        if (group) group->Clear();
    }
}

EntityGroup& EntityModule::GroupFor(EntityGroupType groupId) {
    if (EntityGroup* group = GetEntityGroup(groupId)) return *group;
    EntityGroup& group = SceneObject::Create(EnumName(groupId)).AddComponent<EntityGroup>();
    group.OnInit(groupId);
    _groups.emplace_back(group);
    return group;
}

// The entities are listed first, as the action may add more.
void EntityModule::ForEachEntity(const std::function<void(IEntity&)>& action) const {
    std::vector<InterfaceRef<IEntity>> entities;
    for (const Ref<EntityGroup>& group : _groups) {
        if (!group) continue;
        for (const auto& [id, entity] : *group) entities.push_back(entity);
    }
    for (const InterfaceRef<IEntity>& entity : entities) {
        // A call earlier in the same pass may have ended this entity.
        if (entity) action(*entity.Get());
    }
}

}  // namespace tallygrid::mallow
