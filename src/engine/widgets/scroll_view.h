#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"

namespace tallygrid {

// Moves its content along one axis by drag and wheel, with inertia and a springy end. The content's parent is
// the viewport. A drag across the axis is left to the objects further up.
//
// Attributes: content (the object named "Content" when absent), direction ("vertical" or "horizontal"),
// inertia, elastic, draggable, wheel, onValueChanged. The element brings a mask and a hit area.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    SceneObject& Content() const { return *_content; }
    SceneObject& Viewport() const { return *_content->Parent(); }
    bool IsVertical() const { return _axis == 1; }

    // How far the content has moved from its left or top end, and the most that it can.
    float Offset() const;
    float MaxOffset() const;
    void SetOffset(float offset);
    // From 0 at the left to 1 at the right, or from 0 at the bottom to 1 at the top.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    void StopMovement();
    bool IsDragging() const { return _finger >= 0; }

    // Raised whenever the offset changes.
    Signal<> OnValueChanged;

    void Bind(Binder& bind) override;
    // Each of these may be given one event twice.
    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    bool AcceptsDrag(Vec2 travel) const override;
    bool OnWheel(float steps) override;

protected:
    void OnUpdate() override;
    void OnDisable() override;
    // Takes every attribute but the content.
    void BindMovement(Binder& bind);
    virtual void OnScrolled() {}
    // True while something else moves the content, which then neither coasts nor springs back.
    virtual bool IsSteered() const { return false; }
    // Ends a drag without a throw.
    void CancelDrag();
    // In offset per second.
    float Velocity() const { return _velocity; }

    Ref<SceneObject> _content;
    int _axis = 1;
    bool _takesWheel = true;

private:
    void MoveTo(float offset);
    float PointerOffset(const PointerEvent& event) const;
    void Coast(float seconds);

    bool _hasInertia = true;
    bool _isElastic = true;
    bool _isDraggable = true;
    int _finger = -1;
    float _grip = 0;
    float _velocity = 0;
    float _lastOffset = 0;
    bool _isWheeling = false;
};

}  // namespace tallygrid
