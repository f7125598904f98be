/*
 * Keeps a set of screens that are spawned, notified and despawned together, under a parent object
 * of their own if the stack asks for one. The stack makes and takes back the instances, while the
 * items keep their templates so that `Spawn` can fill them again after `Despawn`.
 */
#include "framework/ui/ui_group.h"

#include "framework/ui/ui_stack.h"

namespace tallygrid {

UIGroup::UIGroup(UIStack& stack, const std::vector<TemplatePtr>& templates) : _stack(stack) {
    MakeGroupObject();
    try {
        for (const TemplatePtr& screenTemplate : templates) {
            _items.push_back(stack.TemplateToUIItem(screenTemplate, _groupObject.Get()));
        }
        stack.OnUIGroupCreated(*this);
    } catch (...) {
        // No destructor runs for an object whose constructor throws, so the screens made so far
        // are given back here.
        Despawn(true);
        throw;
    }
}

void UIGroup::MakeGroupObject() {
    if (!_stack.CreateGroupObject) return;
    _groupObject = SceneObject::Create("Group", &_stack.Object());
    _groupObject->FillParent();
}

void UIGroup::Spawn() {
    // `Despawn` destroys the group object, so a new one is needed; a group that is still spawned
    // keeps its own.
    if (!_isSpawned) MakeGroupObject();
    _isSpawned = true;
    for (UIItem& item : _items) item = _stack.TemplateToUIItem(item.Template, _groupObject.Get());
}

void UIGroup::Despawn(bool destroy) {
    _isSpawned = false;
    // The screens go back to the stack first, since destroying the parent would take those still
    // under it along.
    for (const UIItem& item : _items) _stack.Despawn(item.Instance, destroy);
    if (_groupObject) _groupObject->Destroy();
}

void UIGroup::Notify(const std::function<void(IUIStackBehaviour&)>& notice) const {
    for (const UIItem& item : _items) {
        for (IUIStackBehaviour* behaviour : item.UiStackBehaviours) {
            // Tested again before each notice, because a notice may itself despawn the group or
            // destroy a screen.
            if (_isSpawned && item.Instance) notice(*behaviour);
        }
    }
}

void UIGroup::SetActive(bool active) const {
    for (const UIItem& item : _items) {
        if (_isSpawned && item.Instance) item.Instance->SetActive(active);
    }
}

}  // namespace tallygrid
