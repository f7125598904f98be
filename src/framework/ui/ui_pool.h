#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace tallygrid {

// Makes screens from templates, and keeps closed ones under its own object to use them again.
class UIPool : public Component {
public:
    // The oldest idle instance of the template, or a new one. It is active.
    SceneObject& Spawn(const TemplatePtr& screenTemplate);

    // Ignores an instance that this pool did not spawn, or none.
    void Despawn(const Ref<SceneObject>& instance, bool destroy);

    // Forgets every instance, in use or idle.
    void Clean(bool destroy);

private:
    struct UIPoolObjList {
        std::vector<Ref<SceneObject>> Spawned;
        std::deque<Ref<SceneObject>> Despawned;
    };

    SceneObject* TakeIdle(const TemplatePtr& screenTemplate);
    // The instance's template, or null when it was not in use.
    TemplatePtr TakeBack(const Ref<SceneObject>& instance);

    std::map<TemplatePtr, UIPoolObjList> _templateToList;
};

}  // namespace tallygrid
