#pragma once

#include <map>
#include <string>

#include "framework/entities/entity.h"
#include "framework/types/enum_name.h"
#include "framework/types/interface_ref.h"

namespace tallygrid::mallow {

enum class EntityGroupType { Default, Player, Monster, Weapon, Effect, Skill, Scene, Box };

// The entities of one kind by their ids, on the scene object under which they stand.
class EntityGroup : public Component {
public:
    using Entities = std::map<int, InterfaceRef<IEntity>>;

    void OnInit(EntityGroupType kind) {
        groupId = kind;
        groupName = EnumName(kind);
        Clear();
    }

    void AddEntity(int id, InterfaceRef<IEntity> entity) {
        std::erase_if(_entities, [](const auto& entry) { return !entry.second; });
        _entities.insert_or_assign(id, std::move(entity));
    }
    void Clear() { _entities.clear(); }

    // An entity that has ended tests false.
    const Entities& DicEntity() const { return _entities; }
    Entities::const_iterator begin() const { return _entities.begin(); }
    Entities::const_iterator end() const { return _entities.end(); }

    EntityGroupType groupId = EntityGroupType::Default;
    std::string groupName;

private:
    Entities _entities;
};

}  // namespace tallygrid::mallow
