#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/canvas.h"
#include "engine/templates/template.h"
#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

class UIStack;

// One screen of a group.
struct UIItem {
    TemplatePtr Template;
    Ref<SceneObject> Instance;
    Ref<Canvas> InstanceCanvas;
    // The components of the instance's root. They last as long as the instance.
    std::vector<IUIStackBehaviour*> UiStackBehaviours;
};

// The screens that one call opened, in the order of its templates. The stack owns it until it is closed.
class UIGroup : public Tracked {
public:
    // When a template fails, nothing of the group stays.
    UIGroup(UIStack& stack, const std::vector<TemplatePtr>& templates);

    const std::vector<UIItem>& Items() const { return _items; }
    // Empty when the stack makes no objects for its groups.
    const Ref<SceneObject>& GroupObject() const { return _groupObject; }
    UIStack& Stack() const { return _stack; }

    // Takes a fresh instance for every item from the pool.
    void Spawn();
    void Despawn(bool destroy);

private:
    friend class UIStack;

    void MakeGroupObject();
    // Stops as soon as a notice closes the group.
    void Notify(const std::function<void(IUIStackBehaviour&)>& notice) const;
    void SetActive(bool active) const;

    UIStack& _stack;
    std::vector<UIItem> _items;
    Ref<SceneObject> _groupObject;
    bool _isSpawned = true;
};

// The group that opened a page, followed by its overlays.
using UIPage = std::vector<std::shared_ptr<UIGroup>>;

}  // namespace tallygrid
