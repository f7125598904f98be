#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace tallygrid {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;
struct TemplateOrigin;

// A node of the scene tree: a named rectangle that owns its children and its components. Later siblings are
// drawn above earlier ones.
//
// The rectangle hangs from two anchors, given as shares of the parent's rectangle. Where they coincide it has
// a size of its own; where they lie apart it stretches with the parent. Its pivot is the point by which it is
// placed, turned and scaled, and the origin of its local space. Units are reference pixels, y up.
class SceneObject final : public Tracked {
public:
    // A new object, 100 by 100 in the middle of `parent`, or of the screen.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Takes the object and all below it away at the end of the frame. Until then it can be used, but gets no
    // more input or updates.
    void Destroy();
    bool IsDestroyed() const { return _isDoomed; }
    // For an object without a parent: it survives the loading of a scene.
    void KeepAcrossScenes() { _isKept = true; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    // The names from the top of the tree down to this object, joined by "/".
    std::string Path() const;

    bool IsActiveSelf() const { return _isActiveSelf; }
    // Active itself, and all its ancestors too.
    bool IsActive() const { return _isActive; }
    void SetActive(bool active);

    // Null for an object at the top of the tree.
    SceneObject* Parent() const;
    // Makes this the last child of `parent`. Its anchors, position and scale keep their values.
    void SetParent(SceneObject* parent);
    // The same, but the object stays where it is on screen.
    void SetParentInPlace(SceneObject* parent);
    // True for the object itself too.
    bool IsInside(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const { return *_children.at(index); }
    // A copy of the list, so the tree may change while it is walked.
    std::vector<SceneObject*> Children() const;
    // Follows names joined by "/" downward. Null when there is no such object.
    SceneObject* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();

    template <class T, class... Values>
    T& AddComponent(Values&&... values) {
        T& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Values>(values)...)));
        Awaken(component);
        return component;
    }
    // The first component that is a `T`, which may be an interface. Null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    // The same where one must exist. Throws otherwise.
    template <class T>
    T& Require() const {
        if (T* component = GetComponent<T>()) return *component;
        ThrowMissing(typeid(T));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        return matches;
    }
    // On this object and all below it, active or not, parents first.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> matches = GetComponents<T>();
        for (const auto& child : _children) {
            for (T* match : child->template GetComponentsInChildren<T>()) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    T* GetComponentInChildren() const {
        T* match = GetComponent<T>();
        for (size_t i = 0; !match && i < _children.size(); ++i) {
            match = _children[i]->template GetComponentInChildren<T>();
        }
        return match;
    }
    // On this object or the nearest above it.
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !_parent ? match : _parent->template GetComponentInParent<T>();
    }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    // The pivot's distance from the anchors.
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    void SetAnchoredPosition(Vec2 position);
    // What the size exceeds the space between the anchors by.
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    // The lower left corner's distance from the lower anchor, and the upper right's from the upper one.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    void FillParent();

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    void SetSize(Vec2 size);
    // The rectangle in the object's own space.
    Rect LocalRect() const { return {-_pivot * _size, (1.f - _pivot) * _size}; }
    // The pivot in the parent's space.
    Vec2 LocalPosition() const { return _placing.Origin; }
    void SetLocalPosition(Vec2 position);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }
    // Degrees, counter-clockwise.
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    // A further scale about the middle that only drawing sees: the dip of a pressed button.
    void SetDip(float scale);

    Affine LocalToScreen() const;
    Vec2 ToScreen(Vec2 localPoint) const { return LocalToScreen().Point(localPoint); }
    Vec2 FromScreen(Vec2 screenPoint) const { return LocalToScreen().Inverse().Point(screenPoint); }
    Vec2 FromWorld(Vec2 worldPoint) const;
    Rect ScreenRect() const { return LocalToScreen().Bounds(LocalRect()); }
    Vec2 ScreenPosition() const { return LocalToScreen().Origin; }
    void SetScreenPosition(Vec2 position);
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);

private:
    friend class Canvas;
    friend class CanvasGroup;
    friend class DrawOrder;
    friend class Graphic;
    friend class Instantiation;
    friend class Lifecycle;
    friend class Mask;

    explicit SceneObject(std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    void Awaken(Component& component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    void TellParent();
    // Works out size and place anew, for the children too when `isReshaped` or the size changed.
    void RefreshRect(bool isReshaped = false);

    // What every drawing pass reads stands first.
    bool _isActiveSelf = true;
    bool _isActive = true;
    bool _isDoomed = false;
    bool _isKept = false;
    float _dip = 1;
    Affine _placing;
    Vec2 _size{100};
    Vec2 _pivot{0.5f};
    Graphic* _graphic = nullptr;
    Canvas* _canvas = nullptr;
    CanvasGroup* _group = nullptr;
    Mask* _mask = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;

    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{100};
    Vec2 _scale{1};
    float _rotation = 0;
    std::unique_ptr<TemplateOrigin> _origin;
};

// A scene object, named by itself or by any of its components, as a reference, a pointer or a `Ref`.
class ObjectOf {
public:
    ObjectOf(SceneObject& object) : _object(object) {}
    ObjectOf(const Component& component) : _object(component.Object()) {}
    template <class T>
    ObjectOf(T* target) : ObjectOf(target ? *target : throw DeadReference()) {}
    template <class T>
    ObjectOf(const Ref<T>& target) : ObjectOf(*target) {}

    SceneObject& operator*() const { return _object; }
    SceneObject* operator->() const { return &_object; }

private:
    SceneObject& _object;
};

}  // namespace tallygrid
