#pragma once

#include <functional>
#include <vector>

#include "framework/entities/entity_group.h"
#include "framework/mallow/mallow_module.h"

namespace tallygrid::mallow {

// Where entities are kept, by group.
class IEntityModule {
public:
    // Gives the entity's id, which is unique in the whole run. The entity must be `Tracked`, as a component
    // is.
    virtual int AddEntity(EntityGroupType groupId, IEntity& entity) = 0;
    // Null when there is none.
    virtual IEntity* GetEntity(int entityId) const = 0;
    virtual EntityGroup* GetEntityGroup(EntityGroupType groupType) const = 0;

protected:
    ~IEntityModule() = default;
};

// Keeps entities in groups by kind and drives them: groups in the order of their first entity, entities in
// the order of their ids. Its first update initialises and shows those that it has by then.
class EntityModule : public MallowModule, public IEntityModule {
public:
    int AddEntity(EntityGroupType groupId, IEntity& entity) override;
    IEntity* GetEntity(int entityId) const override;
    EntityGroup* GetEntityGroup(EntityGroupType groupType) const override;

    Task OnInit() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    // Hides all entities and destroys their scene objects. Those of the groups stay.
    void Shutdown() override;

private:
    EntityGroup& GroupFor(EntityGroupType groupId);
    void ForEachEntity(const std::function<void(IEntity&)>& action) const;

    static inline int _entityIndex = 1;

    std::vector<Ref<EntityGroup>> _groups;
    bool _hasInitialised = false;
};

}  // namespace tallygrid::mallow
