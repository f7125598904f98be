#pragma once

#include <vector>

#include "engine/input/pointer.h"

namespace tallygrid {

// Turns the way of one finger into pointer events for the objects that it meets. Places are in screen space.
//
// It guards quick sequences of clicks, so that the later clicks of a double or triple click meant for one
// button cannot land on what its first click uncovered or brought up under the finger, as a careful dialog
// ignores presses for a moment after it appears. A sequence is a chain of presses, each within the double-
// click time of the release before it and all within reach of its first, however far each lands from the
// one before, as a hurried hand strays much further than a drag needs. It ends a short time after its first
// press, however the presses go on, so that a player who keeps tapping is heard again; and a wheel turn, a
// key or a drag, of any finger, ends it at once. A later press of a sequence reaches nothing:
// - once a click of the sequence has closed what it was on: the press would meet whatever lay beneath; or
// - when what it would press could not be pressed there as the sequence began: a panel or a dialog that
//   opened since, the page of a screen that covered the one below, or a view of a list that shows another
//   item now, as a list that reuses its views puts the next item in the place of one taken away.
// A swallowed press still lengthens the sequence when it is lifted. A drag is never swallowed: a swallowed
// press that moves past the drag threshold becomes an ordinary drag from where it went down, though never a
// click.
class Finger {
public:
    // The travel, in reference pixels, from which a press is a drag.
    static constexpr float DragThreshold = 20;
    // The longest pause between a release and the next press of a double click.
    static constexpr double DoubleClickSeconds = 0.3;
    // From its first press, which four hurried clicks take less than.
    static constexpr double LongestSequenceSeconds = 0.8;

    bool IsDown() const { return _isDown; }
    Vec2 Position() const { return _position; }
    // This press has moved past the drag threshold.
    bool HasTravelled() const { return _isDown && _hasTravelled; }

    void Down(int number, Vec2 position, bool fromMouse);
    void Move(Vec2 position);
    void Up();
    // The next press begins a sequence of its own.
    void EndSequence() { _isInSequence = false; }

private:
    // Something that a press within the sequence's reach could press as it began, and what each list
    // around it showed there.
    struct Pressable {
        Ref<SceneObject> Object;
        std::vector<const void*> Items;
    };

    bool ContinuesSequence(Vec2 position) const;
    void BeginSequence(Vec2 position);
    bool SwallowsInSequence(const SceneObject* target) const;
    // Tells the press at its point to the objects there.
    void Press();
    void Hover(SceneObject* hit);
    void TryToBeginDrag();
    void DragTo(Vec2 position);

    bool _isDown = false;
    bool _hasTravelled = false;
    // This press goes nowhere unless it becomes a drag.
    bool _isSwallowed = false;
    // A drag that began as a swallowed press, which cannot click.
    bool _wasSwallowed = false;
    Vec2 _position{0};
    Vec2 _dragPosition{0};
    PointerEvent _event;
    Ref<SceneObject> _pressTarget;
    Ref<SceneObject> _hoverTarget;
    Ref<SceneObject> _dragTarget;
    Ref<SceneObject> _lastClicked;
    double _lastReleaseTime = 0;

    // The sequence that the last release belongs to, if it was no drag.
    bool _isInSequence = false;
    double _sequenceStartTime = 0;
    // Around its first press. A press beyond it begins another sequence.
    Rect _sequenceReach;
    std::vector<Pressable> _pressableAtSequenceStart;
    bool _hasSequenceClosed = false;
};

}  // namespace tallygrid
