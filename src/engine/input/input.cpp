/*
 * Keeps all input in one `state`: `Push` queues device events, and `Dispatch` delivers them to the
 * fingers, the key, typing and wheel handlers and the gesture recognizer. What `WentDown`,
 * `WentUp`, `KeyWentDown` and `Gestures` report is rebuilt by each `Dispatch` and holds until the
 * next. A release or a key ends a `Dispatch` early, and the events behind it wait in the queue for
 * the following call.
 */
#include "engine/input/input.h"

#include <bitset>
#include <deque>
#include <ranges>

#include "engine/input/finger.h"
#include "engine/input/gesture_recognizer.h"
#include "engine/input/hit_test.h"
#include "engine/platform/log.h"
#include "engine/scene/screen.h"

namespace tallygrid::input {
namespace {

constexpr int MostFingers = 10;

struct State {
    std::deque<InputEvent> Queue;
    std::array<Finger, MostFingers> Fingers;
    GestureRecognizer Recognizer;
    bool AreGesturesEnabled = false;
    Ref<Component> Focus;

    std::bitset<MostFingers> WentDown;
    std::bitset<MostFingers> WentUp;
    std::vector<std::string> Keys;
    Vec2 WheelPosition{0};
};

State state;

bool OfferBackKey() {
    std::vector<Component*> handlers;
    // Handlers are gathered first and called afterwards, so none of them can change the scene
    // during the walk. The loop below runs backwards to begin with the topmost.
    DrawOrder::Walk(WholeScreen(), DrawOrder::Purpose::Hits, [&](SceneObject& object, Graphic*, const auto&) {
        for (Component* component : object.GetComponents<Component>()) {
            if (dynamic_cast<BackKeyHandler*>(component)) handlers.push_back(component);
        }
    });
    for (Component* component : handlers | std::views::reverse) {
        if (!component->IsLive()) continue;
        // A screen that is closing swallows the key, as it does a tap.
        if (!HearsInput(component->Object())) return true;
        if (dynamic_cast<BackKeyHandler*>(component)->OnBackKey()) return true;
    }
    return false;
}

TypingHandler* Typist() {
    return dynamic_cast<TypingHandler*>(Focus());
}

void PressKey(const std::string& key) {
    if (key == "Escape" && OfferBackKey()) return;
    // An Escape that was taken does not get here, so neither `KeyWentDown` nor the typing handler
    // learns of it.
    state.Keys.push_back(key);
    if (Typist()) Typist()->OnKey(key);
}

void TurnWheel(Vec2 position, float steps) {
    state.WheelPosition = position;
    // The search itself delivers the turn: `OnWheel` runs as the acceptance test, and false sends
    // the search further up. A turn that finds no taker becomes a pinch.
    const auto takes = [steps](WheelHandler& handler) { return handler.OnWheel(steps); };
    if (!NearestHandler<WheelHandler>(HitAt(position), takes)) state.Recognizer.Wheel(position, steps);
}

// A wheel turn, a key or a drag moves or changes what lies under the fingers.
void EndSequences() {
    for (Finger& finger : state.Fingers) finger.EndSequence();
}

void Deliver(const InputEvent& event) {
    using enum InputEvent::Kind;
    const Vec2 position = screen::FromPixels(event.Pixel);
    // The index is in range because `Push` drops events with any other.
    Finger& finger = state.Fingers[event.Finger];
    if (event.Type == Wheel || event.Type == Key || event.Type == Typed || event.Type == RightMove)
        EndSequences();
    switch (event.Type) {
        case Down:
            state.WentDown.set(event.Finger);
            finger.Down(event.Finger, position, event.FromMouse);
            break;
        case Move:
            finger.Move(position);
            if (finger.HasTravelled()) EndSequences();
            break;
        case Up:
            // Read before `Up` is called, so that a release counts only for a finger that was
            // down.
            state.WentUp[event.Finger] = finger.IsDown();
            finger.Up();
            break;
        case RightDown: state.Recognizer.RightButtonDown(position); break;
        case RightMove: state.Recognizer.RightButtonMove(position); break;
        case RightUp: state.Recognizer.RightButtonUp(); break;
        case Wheel: TurnWheel(position, event.Steps); break;
        case Key: PressKey(event.Text); break;
        case Typed:
            if (Typist()) Typist()->OnTyped(event.Text);
            break;
        case Composing:
            if (Typist()) Typist()->OnComposing(event.Text);
            break;
    }
}

void ObserveFingers() {
    std::vector<Vec2> places;
    for (const Finger& finger : state.Fingers) {
        // Fingers that are up are left out, so an index into the places is not a finger's number.
        if (finger.IsDown()) places.push_back(finger.Position());
    }
    state.Recognizer.Observe(places);
}

}  // namespace

void Push(InputEvent event) {
    if (event.Finger < 0 || event.Finger >= MostFingers) return;
    // A mouse reports far more often than frames pass, and only its last place counts.
    const bool followsMove = !state.Queue.empty() && state.Queue.back().Type == InputEvent::Kind::Move &&
                             state.Queue.back().Finger == event.Finger;
    // Only neighbouring moves of one finger merge, which keeps the order of events: moves of
    // fingers 0, 0, 1, 0 leave three.
    if (followsMove && event.Type == InputEvent::Kind::Move) state.Queue.pop_back();
    state.Queue.push_back(std::move(event));
}

void Dispatch() {
    using enum InputEvent::Kind;
    state.WentDown.reset();
    state.WentUp.reset();
    state.Keys.clear();
    state.Recognizer.Found.clear();

    while (!state.Queue.empty()) {
        // Taken off the queue before delivery, so that an event whose handler throws is not met
        // again and a handler may itself call `Push`.
        const InputEvent event = std::move(state.Queue.front());
        state.Queue.pop_front();
        // The recognizer must see how far the finger got before it lifts and, after a `Down`,
        // where it landed before it moves. Otherwise travel within one frame would be lost.
        if (event.Type == Up) ObserveFingers();
        log::Guard([&] { Deliver(event); });
        if (event.Type == Down) ObserveFingers();
        // The updates see a release or a key before whatever follows it.
        if (event.Type == Up || event.Type == Key) break;
    }
    ObserveFingers();
    // The recognizer runs even while gestures are off, so its memory of the fingers is current
    // when they are turned on. Only its results are dropped.
    if (!state.AreGesturesEnabled) state.Recognizer.Found.clear();
}

void Reset() {
    // This also drops queued events and the focus, and turns gestures off.
    state = {};
}

bool WentDown(int finger) {
    // Here `test`, like `at` in the queries below, throws std::out_of_range for a finger outside 0
    // to 9.
    return state.WentDown.test(finger);
}

bool WentUp(int finger) {
    return state.WentUp.test(finger);
}

bool KeyWentDown(std::string_view key) {
    return std::ranges::find(state.Keys, key) != state.Keys.end();
}

const std::vector<Gesture>& Gestures() {
    return state.Recognizer.Found;
}

bool IsDown(int finger) {
    return state.Fingers.at(finger).IsDown();
}

int TouchCount() {
    return static_cast<int>(std::ranges::count_if(state.Fingers, &Finger::IsDown));
}

Vec2 Position(int finger) {
    return state.Fingers.at(finger).Position();
}

void SetGesturesEnabled(bool enabled) {
    state.AreGesturesEnabled = enabled;
}

Vec2 WheelPosition() {
    return state.WheelPosition;
}

Component* Focus() {
    // The focus stays stored while its component is not live, and counts again once the component
    // is.
    return state.Focus && state.Focus->IsLive() ? state.Focus.Get() : nullptr;
}

void SetFocus(Component* handler) {
    state.Focus = handler;
}

SceneObject* HitAt(Vec2 screenPoint) {
    return HitTest({&screenPoint, 1}).front();
}

SceneObject* PressTargetAt(Vec2 screenPoint) {
    return NearestHandler<PressHandler>(HitAt(screenPoint));
}

}  // namespace tallygrid::input
