#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace tallygrid {

// For an object that wants to know when it is reused. Whoever spawns it calls these; the pool does not.
class IReusable {
public:
    virtual void OnSpawn() = 0;
    virtual void OnUnspawn() = 0;

protected:
    ~IReusable() = default;
};

class ReusbleObject : public Component, public IReusable {};

// One template and every copy made of it. A copy is free while it is inactive.
class SubPool {
public:
    SubPool(SceneObject& parent, TemplatePtr objectTemplate);

    std::string Name() const;

    // The oldest free copy, or a new one. It is active.
    SceneObject& Spawn();
    void UnSpawn(SceneObject& object);
    void UnSpawnAll();
    bool Contains(const SceneObject& object) const;

private:
    Ref<SceneObject> _parent;
    TemplatePtr _template;
    std::vector<Ref<SceneObject>> _objects;
};

// Copies of the built-in templates in `ResourceDir`, by the template's plain name.
//
// Attribute: resourceDir.
class ObjectPool : public Component {
public:
    std::string ResourceDir;

    // Throws when there is no such template, or when `name` has a folder part.
    SceneObject& Spawn(const std::string& name);
    // Ignores an object that did not come from here.
    void UnSpawn(SceneObject& object);
    void UnSpawnAll();

    void Bind(Binder& bind) override;

private:
    void RegisterNew(const std::string& name);

    std::map<std::string, SubPool> _pools;
};

// Makes pools for code that has no template to hold one.
class ObjectPoolManager {
public:
    // The pool stands on a new object named `poolName` + "_Pool".
    static ObjectPool& CreatePool(const std::string& poolName, const std::string& path);
};

}  // namespace tallygrid
