#pragma once

#include <optional>

#include "engine/input/pointer.h"

namespace tallygrid {

enum class DragDispatchType { None, HDrag, VDrag };

// A target that implements this hears the begin and the end of a routed drag here, and not as a drag handler.
class IDragDispatchEvent {
public:
    virtual void OnDragDispatchBegin(PointerEvent& event) = 0;
    virtual void OnDragDispatchEnd(PointerEvent& event) = 0;

protected:
    ~IDragDispatchEvent() = default;
};

// Passes the steps of one drag on to the target that a router has chosen. Without one they reach nobody.
class DragDispatchHandler final : public DragHandler {
public:
    // Takes the object's first drag handler other than `router`.
    void SetTarget(const SceneObject& target, const DragHandler& router);
    void ClearHandler() { *this = {}; }

    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

private:
    // The handlers are components of this object, and go with it.
    Ref<const SceneObject> _target;
    DragHandler* dragHandler = nullptr;
    IDragDispatchEvent* dragDispatchEvent = nullptr;
};

// Hands each drag, for its whole length, to a horizontal or a vertical target, by the way in which it sets
// out. Either target may be the router's own object, whose other drag handlers then follow it in order.
//
// Attributes: HDragGo, VDragGo.
class DragDispatch : public Component, public DragHandler {
public:
    void Bind(Binder& bind) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    // A change counts from the next drag.
    Ref<SceneObject> HDragGo;
    Ref<SceneObject> VDragGo;

private:
    void Route(PointerEvent& event);
    bool BypassesOwnObject() const;

    DragDispatchType curDragType = DragDispatchType::None;
    DragDispatchHandler curDragHandler;
    std::optional<int> _finger;
    Vec2 startPos{0};
};

}  // namespace tallygrid
