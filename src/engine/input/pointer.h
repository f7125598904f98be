#pragma once

#include "engine/scene/scene_object.h"

namespace tallygrid {

// What one finger does; the mouse is finger 0. Places are in screen space. A handler may pass the event on
// to another, and a change to it is seen by the handlers that follow.
struct PointerEvent {
    int Finger = 0;
    Vec2 Position{0};
    Vec2 PressPosition{0};
    // Since the last drag event.
    Vec2 Delta{0};
    // 2 for the second of two quick clicks on one object, and so on.
    int ClickCount = 0;
    // The object whose graphic was pressed.
    Ref<SceneObject> Pressed;
    // The mouse's pointer, which hides nothing beneath it, rather than a finger.
    bool FromMouse = false;
    // The pointer's first step after the press, however short; zero until it has moved. A drag begins only
    // later, so this tells the way in which the pointer set out before the threshold blurred it.
    Vec2 FirstMove{0};
};

// Components implement these interfaces. An event goes from the graphic under the pointer up to the nearest
// object with a live handler of its kind, and there to every such handler.

class PressHandler {
public:
    virtual void OnPointerDown(PointerEvent&) {}
    // On release anywhere, or when another object takes the press over as a drag.
    virtual void OnPointerUp(PointerEvent&) {}
    // After a release over the pressed object.
    virtual void OnPointerClick(PointerEvent&) {}
    // False for a handler that is there but switched off, as a button that is not interactable.
    virtual bool TakesPresses() const { return true; }

protected:
    ~PressHandler() = default;
};

// Only a pressed pointer enters and leaves. A fast move still passes everything on its way.
class HoverHandler {
public:
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    // On the press.
    virtual void OnInitializePotentialDrag(PointerEvent&) {}
    // Once the pointer has travelled a little. The event still stands at the press, and the first drag event
    // follows at once, equally short for a fast pointer and a slow one.
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}
    // False leaves a drag that sets out this way to the objects further up.
    virtual bool AcceptsDrag(Vec2 /*travel*/) const { return true; }

protected:
    ~DragHandler() = default;
};

class WheelHandler {
public:
    // Positive steps turn away from the user. False leaves them to the objects further up.
    virtual bool OnWheel(float steps) = 0;

protected:
    ~WheelHandler() = default;
};

// A list that shows its items in views that it reuses, so that one view may show another item from one moment
// to the next.
class ReusesViews {
public:
    // What the view that holds the object shows, or null where no view of this list holds it.
    virtual const void* ItemShownAround(const SceneObject& object) const = 0;

protected:
    ~ReusesViews() = default;
};

// Gives its object a convex outline within its rectangle, for presses and for the point query.
//
// Attributes: outline="hexagon" (point up) or "flat-hexagon", or points ("x y x y ...", shares of the
// rectangle, counter-clockwise). Without either, the rectangle itself.
class Collider : public Component {
public:
    // The topmost live collider at a world point that no mask hides, or null.
    static Collider* At(Vec2 worldPoint);

    bool Contains(Vec2 localPoint) const;

    void Bind(Binder& bind) override;

private:
    std::vector<Vec2> _outline;
};

}  // namespace tallygrid
