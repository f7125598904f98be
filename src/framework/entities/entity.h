#pragma once

#include "engine/scene/component.h"

namespace tallygrid::mallow {

// Something that an `EntityModule` initialises, shows, updates and hides.
class IEntity {
public:
    virtual void OnInit() = 0;
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;

protected:
    ~IEntity() = default;
};

// An entity that is a component.
class Entity : public Component, public IEntity {
public:
    void OnInit() override {}
    void OnShow() override {}
    void OnHide() override {}
    void OnUpdate(float, float) override {}

protected:
    using Component::OnUpdate;
};

}  // namespace tallygrid::mallow
