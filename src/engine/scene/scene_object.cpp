#include "engine/scene/scene_object.h"

#include <stdexcept>

#include "engine/core/class_name.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_origin.h"

namespace tallygrid {

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& holder = parent ? *parent : Lifecycle::Top();
    SceneObject& object = *holder._children.emplace_back(new SceneObject(std::move(name)));
    object._parent = &holder;
    object._isActive = holder._isActive;
    object._isDoomed = holder._isDoomed;
    object.RefreshRect();
    object.TellParent();
    return object;
}

void SceneObject::Destroy() {
    Lifecycle::Doom(*this);
    std::vector<SceneObject*> unmarked{this};
    while (!unmarked.empty()) {
        SceneObject* object = unmarked.back();
        unmarked.pop_back();
        object->_isDoomed = true;
        for (const auto& child : object->_children) unmarked.push_back(child.get());
    }
    TellParent();
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (active == _isActiveSelf) return;
    _isActiveSelf = active;
    RefreshActivity();
    TellParent();
}

// The whole branch has its new state before the first hook runs.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    const auto refresh = [&affected](SceneObject& object, const auto& recurse) -> void {
        const bool isActive = object._isActiveSelf && object._parent->_isActive;
        if (isActive == object._isActive) return;
        object._isActive = isActive;
        scene::RequestRedraw();
        for (const auto& component : object._components) {
            if (!isActive) Lifecycle::StopTasks(*component);
            affected.push_back(component.get());
        }
        for (const auto& child : object._children) recurse(*child, recurse);
    };
    refresh(*this, refresh);
    for (Component* component : affected) Lifecycle::RefreshLive(*component);
}

SceneObject* SceneObject::Parent() const {
    return _parent && _parent->_parent ? _parent : nullptr;
}

void SceneObject::SetParent(SceneObject* parent) {
    SceneObject& holder = parent ? *parent : Lifecycle::Top();
    if (holder.IsInside(*this)) throw std::logic_error(Path() + " cannot be moved below itself");
    holder._children.push_back(Detach());
    _parent = &holder;
    RefreshRect();
    RefreshActivity();
    TellParent();
}

void SceneObject::SetParentInPlace(SceneObject* parent) {
    const Affine before = LocalToScreen();
    const Vec2 size = _size;
    SetParent(parent);
    SetSize(size);
    const Affine outer = _parent->LocalToScreen();
    if (outer.IsFlat()) return;
    SetScale({Length(before.X) / Length(outer.X), Length(before.Y) / Length(outer.Y)});
    SetScreenPosition(before.Origin);
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    TellParent();
    return self;
}

void SceneObject::TellParent() {
    if (_parent->_isActive) scene::RequestRedraw();
    Lifecycle::TellChildrenChanged(*_parent);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

std::vector<SceneObject*> SceneObject::Children() const {
    std::vector<SceneObject*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.push_back(child.get());
    return children;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from < to) std::rotate(from, from + 1, to + 1);
    if (to < from) std::rotate(to, from, from + 1);
    TellParent();
}

void SceneObject::BringToFront() {
    SetSiblingIndex(_parent->ChildCount() - 1);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->_object = this;
    return *_components.emplace_back(std::move(component));
}

void SceneObject::Awaken(Component& component) {
    Lifecycle::Create(component);
    Lifecycle::RefreshLive(component);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(Path() + " has no " + ClassName(type));
}

}  // namespace tallygrid
