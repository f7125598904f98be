/*
 * Follows one finger from `Down` through `Move` to `Up` and sends press, drag and hover notices to
 * the nearest object that handles each kind. `_event` carries the state of the current press, and
 * the three target references remember who must still hear how things end. Before a press is told
 * to anyone, `Down` decides whether it belongs to a quick sequence and must be swallowed. A
 * swallowed press stays silent until `Move` turns it into a drag or `Up` ends it.
 */
#include "engine/input/finger.h"

#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/platform/frame_time.h"
#include "engine/platform/log.h"

namespace tallygrid {
namespace {

// Well below the smallest cell, in reference pixels.
constexpr float HoverStep = 6;
// Up to 3600 reference pixels a move is tested every 6 or closer. Beyond that the steps grow
// wider, which bounds the work.
constexpr int MostHoverSteps = 600;
// How far, in reference pixels, the presses of one sequence may stray from its first, wherever the one before
// it landed.
constexpr float SequenceReach = 5 * Finger::DragThreshold;

// An object that was hidden meanwhile still hears how its press or drag ends.
template <class Handler>
void Send(const Ref<SceneObject>& target, void (Handler::*notice)(PointerEvent&), PointerEvent event) {
    // `event` is a copy: what one handler changes in it reaches the next component of the target,
    // but not `_event`.
    if (!target || target->IsDestroyed()) return;
    for (Component* component : target->GetComponents<Component>()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsEnabled()) log::Guard([&] { (handler->*notice)(event); });
    }
}

// What each list that reuses its views shows around the object, from the nearest out.
std::vector<const void*> ItemsShownAround(const SceneObject& object) {
    // The pointers serve only to be compared, to tell whether a view still shows the same item.
    std::vector<const void*> items;
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        for (const ReusesViews* list : above->GetComponents<ReusesViews>())
            items.push_back(list->ItemShownAround(object));
    }
    return items;
}

}  // namespace

void Finger::Down(int number, Vec2 position, bool fromMouse) {
    // A press that never heard its release is ended first, so that its targets are not left
    // pressed.
    if (_isDown) Up();
    _isDown = true;
    _hasTravelled = false;
    _wasSwallowed = false;
    _position = position;

    SceneObject* hit = input::HitAt(position);
    const SceneObject* target = NearestHandler<PressHandler>(hit);
    const bool continuesSequence = ContinuesSequence(position);
    // Must come before `Press`, whose handlers may open or close things: the record has to show
    // what was pressable before them.
    if (!continuesSequence) BeginSequence(position);
    _isSwallowed = continuesSequence && SwallowsInSequence(target);
    const bool isRepeat = !_isSwallowed && target && target == _lastClicked.Get() &&
                          frame_time::UnscaledTime() - _lastReleaseTime < DoubleClickSeconds;
    // The right side still reads the count of the press before, so three quick clicks on one
    // object count 1, 2, 3. A swallowed press counts as 1.
    _event = {number, position, position, Vec2(0), isRepeat ? _event.ClickCount + 1 : 1, hit, fromMouse};
    if (!_isSwallowed) Press();
}

void Finger::Press() {
    // Taken from the event and not tested again, because a swallowed press that becomes a drag
    // gets here when the finger has already moved on.
    SceneObject* hit = _event.Pressed.Get();
    _pressTarget = NearestHandler<PressHandler>(hit);
    // Done before the press is sent, so that a handler can take the focus in `OnPointerDown` and
    // keep it.
    if (input::Focus() && &input::Focus()->Object() != _pressTarget.Get()) input::SetFocus(nullptr);

    Hover(hit);
    Send(_pressTarget, &PressHandler::OnPointerDown, _event);
    Send(NearestHandler<DragHandler>(hit), &DragHandler::OnInitializePotentialDrag, _event);
}

void Finger::Move(Vec2 position) {
    // The position is kept even while the finger is up.
    Vec2 from = std::exchange(_position, position);
    if (!_isDown || position == from) return;
    if (_event.FirstMove == Vec2(0)) _event.FirstMove = position - _event.PressPosition;
    if (_isSwallowed) {
        if (Length(position - _event.PressPosition) < DragThreshold) return;
        // A drag is never swallowed: it starts where the finger went down, as if it had been pressed there.
        _isSwallowed = false;
        _wasSwallowed = true;
        Press();
        // Nothing has heard of the way so far, so it is replayed from the press.
        from = _event.PressPosition;
    }

    // A move of 20 gives 4 steps of 5. The last point is `position` itself, and the objects
    // between are hovered over even when the finger is quick.
    const int steps =
        std::clamp(static_cast<int>(std::ceil(Length(position - from) / HoverStep)), 1, MostHoverSteps);
    std::vector<Vec2> way;
    for (int i = 1; i <= steps; ++i) way.push_back(Lerp(from, position, static_cast<float>(i) / steps));
    // All points are tested before any hover notice goes out, so what a handler changes does not
    // affect the rest of this move.
    const std::vector<SceneObject*> hits = HitTest(way);
    for (int i = 0; i < steps; ++i) {
        _event.Position = way[i];
        if (i == 0 || hits[i] != hits[i - 1]) Hover(hits[i]);
    }

    if (!_hasTravelled) TryToBeginDrag();
    DragTo(position);
}

void Finger::DragTo(Vec2 position) {
    _event.Position = position;
    // The delta counts from the last place told to the drag, not from the last move.
    _event.Delta = position - std::exchange(_dragPosition, position);
    if (_event.Delta != Vec2(0)) Send(_dragTarget, &DragHandler::OnDrag, _event);
}

void Finger::TryToBeginDrag() {
    const Vec2 travel = _position - _event.PressPosition;
    if (Length(travel) < DragThreshold) return;
    // Set even if no handler accepts the drag, so one is sought only once in each press.
    _hasTravelled = true;
    _dragTarget = NearestHandler<DragHandler>(
        _event.Pressed.Get(), [travel](const DragHandler& handler) { return handler.AcceptsDrag(travel); });
    // The press target then keeps its press, and can still be clicked if the finger is lifted over
    // it.
    if (!_dragTarget) return;

    PointerEvent atPress = _event;
    atPress.Position = _event.PressPosition;
    atPress.Delta = Vec2(0);
    // Another object takes over, so the pressed one hears its release now and gets no click. An
    // object that handles both keeps its press.
    if (_dragTarget != _pressTarget)
        Send(std::exchange(_pressTarget, nullptr), &PressHandler::OnPointerUp, atPress);
    Send(_dragTarget, &DragHandler::OnBeginDrag, atPress);
    _dragPosition = _event.PressPosition;
    // A first travel of 30 is told as a delta of 20 here, and `Move` then sends the other 10.
    DragTo(_dragPosition + travel * (DragThreshold / Length(travel)));
}

void Finger::Up() {
    if (!std::exchange(_isDown, false)) return;
    _event.Delta = Vec2(0);
    // Decided before any notice is sent, since `OnPointerUp` may move or hide what lies under the
    // finger.
    const bool isClick = !_wasSwallowed && _pressTarget &&
                         NearestHandler<PressHandler>(input::HitAt(_position)) == _pressTarget.Get();
    Send(_pressTarget, &PressHandler::OnPointerUp, _event);
    if (isClick) Send(_pressTarget, &PressHandler::OnPointerClick, _event);
    Send(std::exchange(_dragTarget, nullptr), &DragHandler::OnEndDrag, _event);
    Hover(nullptr);

    _lastClicked = isClick ? _pressTarget : nullptr;
    // Also set by a swallowed press, which is how it lengthens the sequence.
    _lastReleaseTime = frame_time::UnscaledTime();
    _isInSequence = !_hasTravelled;
    // Closing is being destroyed, hidden, or shut to input, as a dialog is from the moment it starts to go.
    if (isClick && (!_pressTarget || !_pressTarget->IsActive() || !HearsInput(*_pressTarget)))
        _hasSequenceClosed = true;
    _isSwallowed = false;
    _pressTarget = nullptr;
}

bool Finger::ContinuesSequence(Vec2 position) const {
    // Only time chains the presses within the reach: a hurried hand's taps stray from one another by many
    // times the drag threshold.
    const double now = frame_time::UnscaledTime();
    // With a first press at 0 and a release at 0.6, a press at 0.75 continues the sequence. One at
    // 0.85 begins another, though the pause is under 0.3, because 0.8 have passed.
    return _isInSequence && now - _lastReleaseTime < DoubleClickSeconds &&
           now - _sequenceStartTime < LongestSequenceSeconds && _sequenceReach.Contains(position);
}

void Finger::BeginSequence(Vec2 position) {
    _sequenceStartTime = frame_time::UnscaledTime();
    // A square of 200 by 200 reference pixels around the press, so 100 to each side.
    _sequenceReach = Rect::Around(position, Vec2(2 * SequenceReach));
    _pressableAtSequenceStart.clear();
    for (SceneObject* pressable : PressTargetsWithin(_sequenceReach))
        _pressableAtSequenceStart.push_back({pressable, ItemsShownAround(*pressable)});
    _hasSequenceClosed = false;
}

bool Finger::SwallowsInSequence(const SceneObject* target) const {
    if (_hasSequenceClosed) return true;
    // A press on nothing pressable goes through, and may still clear the focus or start a drag.
    if (!target) return false;
    const auto isTarget = [target](const Pressable& pressable) { return pressable.Object.Get() == target; };
    const auto found = std::ranges::find_if(_pressableAtSequenceStart, isTarget);
    // Covers both a target that was not there and a reused view: if the row for item A now shows
    // B, the object is the same but its items differ.
    return found == _pressableAtSequenceStart.end() || found->Items != ItemsShownAround(*target);
}

void Finger::Hover(SceneObject* hit) {
    SceneObject* target = NearestHandler<HoverHandler>(hit);
    if (target == _hoverTarget.Get()) return;
    // The new target is stored before the old one hears of its exit.
    Send(std::exchange(_hoverTarget, target), &HoverHandler::OnPointerExit, _event);
    Send(_hoverTarget, &HoverHandler::OnPointerEnter, _event);
}

}  // namespace tallygrid
