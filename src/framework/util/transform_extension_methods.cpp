/*
 * Adjusts single coordinates of scene objects, converts positions and looks up objects by name. A
 * setter for one axis reads the other back in the same space and writes both. The two deep
 * searches share one recursive walk and differ only in how they match a name.
 */
#include "framework/util/transform_extension_methods.h"

#include "engine/scene/screen.h"

namespace tallygrid {
namespace {

// An object is tested before its children, and a child's whole branch before the next child. An
// inactive object hides everything below it, so an inactive root gives null.
template <class Matches>
SceneObject* FindActive(SceneObject& object, const Matches& matches) {
    if (!object.IsActive()) return nullptr;
    if (matches(object.Name())) return &object;
    for (SceneObject* child : object.Children()) {
        if (SceneObject* found = FindActive(*child, matches)) return found;
    }
    return nullptr;
}

}  // namespace

void TransformExtensionMethods::SetLocalScaleX(ObjectOf target, float value) {
    target->SetScale({value, target->Scale().y});
}
void TransformExtensionMethods::SetLocalScaleY(ObjectOf target, float value) {
    target->SetScale({target->Scale().x, value});
}
void TransformExtensionMethods::SetPositionX(ObjectOf target, float value) {
    target->SetWorldPosition({value, target->WorldPosition().y});
}
void TransformExtensionMethods::SetPositionY(ObjectOf target, float value) {
    target->SetWorldPosition({target->WorldPosition().x, value});
}
void TransformExtensionMethods::SetLocalPositionX(ObjectOf target, float value) {
    target->SetLocalPosition({value, target->LocalPosition().y});
}
void TransformExtensionMethods::SetLocalPositionY(ObjectOf target, float value) {
    target->SetLocalPosition({target->LocalPosition().x, value});
}

Vec2 TransformExtensionMethods::ScreenPos(ObjectOf target) {
    return target->ScreenPosition();
}
Vec2 TransformExtensionMethods::ScreenPosRate(ObjectOf target) {
    return ScreenPos(target) / screen::Size();
}

void TransformExtensionMethods::ResetLocal(ObjectOf target) {
    target->SetLocalPosition(Vec2(0));
    target->SetRotation(0);
    target->SetScale(1);
}

// Replaces the object's own scale. Under a parent of (2, 2) and a grandparent of (0.5, 4) the
// result is (1, 0.125). No ancestor may have a scale of zero.
Vec2 TransformExtensionMethods::CounteractLocalScale(ObjectOf target) {
    Vec2 scale(1);
    for (const SceneObject* above = target->Parent(); above; above = above->Parent()) scale /= above->Scale();
    target->SetScale(scale);
    return scale;
}

SceneObject& TransformExtensionMethods::FindOrCreate(ObjectOf parent, const std::string& name) {
    // Activity is not tested here, unlike in the deep searches.
    for (SceneObject* child : parent->Children()) {
        if (child->Name() == name) return *child;
    }
    SceneObject& child = SceneObject::Create(name, &*parent);
    // Only a new child is reset; one that was found keeps its placement.
    ResetLocal(child);
    return child;
}

SceneObject* TransformExtensionMethods::FindInAllChild(ObjectOf root, std::string_view name) {
    return FindActive(*root, [name](const std::string& candidate) { return candidate == name; });
}

SceneObject* TransformExtensionMethods::FindInAllChildFuzzy(ObjectOf root, std::string_view name) {
    // An empty `name` matches the first active object, which is the root itself.
    return FindActive(
        *root, [name](const std::string& candidate) { return candidate.find(name) != std::string::npos; });
}

}  // namespace tallygrid
