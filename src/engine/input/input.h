#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace tallygrid {

// Escape is the back key, and one press has one taker. It is offered to the live handlers from the topmost
// object down, and counts as a key press only when none takes it.
class BackKeyHandler {
public:
    virtual bool OnBackKey() = 0;

protected:
    ~BackKeyHandler() = default;
};

// Implemented by the component that has the keyboard's focus.
class TypingHandler {
public:
    virtual void OnTyped(const std::string& text) = 0;
    // What an input method is still composing.
    virtual void OnComposing(const std::string& text) = 0;
    virtual void OnKey(const std::string& key) = 0;

protected:
    ~TypingHandler() = default;
};

// With a mouse, the wheel pinches and a drag with the right button is two fingers.
struct Gesture {
    enum class Kind { Pinch, TwoFingerSwipe, TwoFingerEnd, Swipe, SwipeEnd, TouchUp };

    Kind Type;
    // In screen space; between the fingers when there are two.
    Vec2 Position{0};
    Vec2 Delta{0};
    // How much further apart the fingers are, in reference pixels.
    float PinchDelta = 0;
};

// One thing that a device reported. Places are window pixels; keys have SDL's names, such as "Escape".
struct InputEvent {
    enum class Kind {
        Down,
        Move,
        Up,
        RightDown,
        RightMove,
        RightUp,
        Wheel,
        Key,
        Typed,
        Composing,
    };

    Kind Type;
    int Finger = 0;
    Vec2 Pixel{0};
    float Steps = 0;
    std::string Text;
    // A press, move or release of the mouse rather than of a finger on the screen.
    bool FromMouse = false;
};

namespace input {

// Queues an event for the next frame.
void Push(InputEvent event);
// Delivers the queued events. The frame loop calls this before the updates.
void Dispatch();
void Reset();

// The proper spelling of a key's name, or nothing when there is no such key.
std::optional<std::string> KeyNamed(const std::string& name);

// In this frame.
bool WentDown(int finger = 0);
bool WentUp(int finger = 0);
bool KeyWentDown(std::string_view key);
const std::vector<Gesture>& Gestures();

bool IsDown(int finger = 0);
int TouchCount();
// Where the finger is or last was, in screen space.
Vec2 Position(int finger = 0);
// Where the wheel was last turned.
Vec2 WheelPosition();

// Gestures are recognised only while this is on. It starts off.
void SetGesturesEnabled(bool enabled);

// The component, a `TypingHandler`, that gets keys and typed text; or null.
Component* Focus();
void SetFocus(Component* handler);

// The object whose graphic a press at a screen point would meet, and the one whose handlers would hear it.
SceneObject* HitAt(Vec2 screenPoint);
SceneObject* PressTargetAt(Vec2 screenPoint);

}  // namespace input
}  // namespace tallygrid
