/*
 * Routes the drag of one finger to one of two targets by its first movement. OnBeginDrag only
 * notes the finger and the start; the first OnDrag at a changed position picks the axis, and the
 * target gets its potential drag, begin and drag steps within that one call. The choice stays in
 * curDragType and curDragHandler until the same finger's end clears both.
 */
#include "screens/widgets/drag_dispatch.h"

#include "engine/templates/binder.h"

namespace tallygrid {

void DragDispatchHandler::SetTarget(const SceneObject& target, const DragHandler& router) {
    std::vector<DragHandler*> handlers = target.GetComponents<DragHandler>();
    // When the target is the router's own object, the list holds the router too, and choosing it
    // would send each step back into itself without end.
    std::erase(handlers, &router);
    if (handlers.empty()) return;
    _target = target;
    dragHandler = handlers.front();
    dragDispatchEvent = target.GetComponent<IDragDispatchEvent>();
}

void DragDispatchHandler::OnInitializePotentialDrag(PointerEvent& event) {
    if (_target) dragHandler->OnInitializePotentialDrag(event);
}

void DragDispatchHandler::OnBeginDrag(PointerEvent& event) {
    if (!_target) return;
    if (dragDispatchEvent) {
        dragDispatchEvent->OnDragDispatchBegin(event);
    } else {
        dragHandler->OnBeginDrag(event);
    }
}

void DragDispatchHandler::OnDrag(PointerEvent& event) {
    if (_target) dragHandler->OnDrag(event);
}

void DragDispatchHandler::OnEndDrag(PointerEvent& event) {
    if (!_target) return;
    if (dragDispatchEvent) {
        dragDispatchEvent->OnDragDispatchEnd(event);
    } else {
        dragHandler->OnEndDrag(event);
    }
}

void DragDispatch::Bind(Binder& bind) {
    bind.OptionalField("HDragGo", HDragGo);
    bind.OptionalField("VDragGo", VDragGo);
}

void DragDispatch::OnBeginDrag(PointerEvent& event) {
    if (_finger) return;
    _finger = event.Finger;
    startPos = event.Position;
}

void DragDispatch::OnDrag(PointerEvent& event) {
    // An empty _finger equals no finger, so this drops moves outside a drag as well as those of a
    // second finger.
    if (_finger != event.Finger) return;
    if (curDragType == DragDispatchType::None) {
        if (event.Position == startPos) return;
        Route(event);
    }
    curDragHandler.OnDrag(event);
    // The handlers beside the router get this event next, and are to see no movement.
    if (BypassesOwnObject()) event.Position = startPos;
}

void DragDispatch::OnEndDrag(PointerEvent& event) {
    if (_finger != event.Finger) return;
    _finger.reset();
    curDragHandler.OnEndDrag(event);
    curDragType = DragDispatchType::None;
    curDragHandler.ClearHandler();
}

void DragDispatch::Route(PointerEvent& event) {
    const Vec2 delta = event.Position - startPos;
    // The larger part wins: (12, -5) is horizontal, while (8, 8) is a tie and goes to the vertical
    // target.
    const bool isHorizontal = std::abs(delta.x) > std::abs(delta.y);
    curDragType = isHorizontal ? DragDispatchType::HDrag : DragDispatchType::VDrag;
    if (const Ref<SceneObject>& target = isHorizontal ? HDragGo : VDragGo) {
        curDragHandler.SetTarget(*target, *this);
    }
    curDragHandler.OnInitializePotentialDrag(event);
    curDragHandler.OnBeginDrag(event);
}

// True when the drag went elsewhere and this object is the target that was not chosen. With
// HDragGo elsewhere and VDragGo here, a horizontal drag gives true and a vertical one false.
bool DragDispatch::BypassesOwnObject() const {
    const bool isHorizontal = curDragType == DragDispatchType::HDrag;
    const SceneObject* chosen = (isHorizontal ? HDragGo : VDragGo).Get();
    const SceneObject* other = (isHorizontal ? VDragGo : HDragGo).Get();
    return chosen != &Object() && other == &Object();
}

}  // namespace tallygrid
