#pragma once

#include "engine/input/pointer.h"

namespace tallygrid {

// Turns the way of one finger into pointer events for the objects that it meets. Places are in screen space.
class Finger {
public:
    // The travel, in reference pixels, from which a press is a drag.
    static constexpr float DragThreshold = 20;

    bool IsDown() const { return _isDown; }
    Vec2 Position() const { return _position; }

    void Down(int number, Vec2 position, bool fromMouse);
    void Move(Vec2 position);
    void Up();

private:
    // The second press of a quick double click whose first click closed what it was on, which would
    // otherwise reach whatever lay beneath.
    bool FollowsAClosingClick(Vec2 position) const;
    void Hover(SceneObject* hit);
    void TryToBeginDrag();
    void DragTo(Vec2 position);

    bool _isDown = false;
    bool _hasTravelled = false;
    // This press goes nowhere.
    bool _isSwallowed = false;
    Vec2 _position{0};
    Vec2 _dragPosition{0};
    PointerEvent _event;
    Ref<SceneObject> _pressTarget;
    Ref<SceneObject> _hoverTarget;
    Ref<SceneObject> _dragTarget;
    Ref<SceneObject> _lastClicked;
    double _lastClickTime = 0;
    Vec2 _lastClickPosition{0};
    bool _lastClickClosed = false;
};

}  // namespace tallygrid
