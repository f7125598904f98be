/*
 * Turns successive finger places, and the mouse's wheel and right button, into gestures appended
 * to `Found`. `Observe` compares the new places with `_last` and replaces it at the end, so a
 * finger gesture is the difference between two calls. Nothing here empties `Found`; that is left
 * to the caller.
 */
#include "engine/input/gesture_recognizer.h"

#include "engine/input/finger.h"

namespace tallygrid {
namespace {

constexpr float PinchPerWheelStep = 60;
constexpr float SmallestPinch = 0.01f;

}  // namespace

void GestureRecognizer::Observe(const std::vector<Vec2>& fingers) {
    if (_last.size() >= 2 && fingers.size() < 2)
        Found.push_back({Gesture::Kind::TwoFingerEnd, _last.front()});
    if (fingers.size() >= 2) {
        FollowTwo(fingers[0], fingers[1]);
    } else if (fingers.size() == 1) {
        FollowOne(fingers[0]);
    } else if (!_last.empty()) {
        if (std::exchange(_isSwiping, false)) Found.push_back({Gesture::Kind::SwipeEnd, _last.front()});
        Found.push_back({Gesture::Kind::TouchUp, _last.front()});
    }
    _last = fingers;
}

void GestureRecognizer::FollowOne(Vec2 finger) {
    if (_last.size() != 1) {
        _start = finger;
        return;
    }
    // Below the threshold the delta is measured from `_start`, so the first swipe carries the
    // whole travel so far; later ones carry the step since the last call.
    const Vec2 delta = finger - (_isSwiping ? _last[0] : _start);
    _isSwiping = _isSwiping || Length(delta) >= Finger::DragThreshold;
    if (_isSwiping && delta != Vec2(0)) Found.push_back({Gesture::Kind::Swipe, finger, delta});
}

// Two fingers pinch and swipe at once, so that what lies between them follows them.
void GestureRecognizer::FollowTwo(Vec2 first, Vec2 second) {
    const Vec2 middle = (first + second) / 2.f;
    // There is no earlier pair to compare with yet, so a zero delta marks the start.
    if (_last.size() < 2) {
        Found.push_back({Gesture::Kind::TwoFingerSwipe, middle});
        return;
    }
    const float spread = Length(first - second) - Length(_last[0] - _last[1]);
    const Vec2 shift = middle - (_last[0] + _last[1]) / 2.f;
    // Fingers going from (0, 0) and (100, 0) to (0, 0) and (110, 0) give a pinch of 10 and a swipe
    // of (5, 0).
    if (std::abs(spread) > SmallestPinch) Found.push_back({Gesture::Kind::Pinch, middle, Vec2(0), spread});
    if (shift != Vec2(0)) Found.push_back({Gesture::Kind::TwoFingerSwipe, middle, shift});
}

void GestureRecognizer::Wheel(Vec2 position, float steps) {
    Found.push_back({Gesture::Kind::Pinch, position, Vec2(0), steps * PinchPerWheelStep});
    // The wheel has no release, so the end follows at once.
    Found.push_back({Gesture::Kind::TwoFingerEnd, position});
}

void GestureRecognizer::RightButtonDown(Vec2 position) {
    _rightButton = position;
}

void GestureRecognizer::RightButtonMove(Vec2 position) {
    if (!_rightButton) return;
    Found.push_back(
        {Gesture::Kind::TwoFingerSwipe, position, position - std::exchange(*_rightButton, position)});
}

void GestureRecognizer::RightButtonUp() {
    if (_rightButton) Found.push_back({Gesture::Kind::TwoFingerEnd, *_rightButton});
    _rightButton.reset();
}

}  // namespace tallygrid
