#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace tallygrid {

class CanvasGroup;
class Graphic;
class Timeline;

enum class LoopMode { Restart, BackAndForth };

// A handle to a change over time. The tween runs by itself from the frame's tween step on, on inactive
// objects too, and ends silently with its target. Once it has ended, every call on the handle does nothing.
//
// It reads its start value when its delay is over, and eases `OutQuad` unless told otherwise. With a duration
// of 0 or less it writes the end value and completes in its first step.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    // Starts from this value, and writes it at once.
    Tween& From(float value);
    Tween& From(Vec2 value);
    Tween& From(Color value);
    Tween& Ease(tallygrid::Ease ease);
    Tween& Delay(float seconds);
    Tween& Loops(int count, LoopMode mode = LoopMode::Restart);
    // Runs whatever the time scale.
    Tween& Unscaled();
    // For a loop that plays at rest: new looks a second, as `Pace` has it. A step of a sequence follows the
    // sequence's pace.
    Tween& Rate(float stepsPerSecond);
    Tween& OnComplete(std::function<void()> action);

    // For a sequence: these take other tweens in, which then run on its clock. `Append` adds at the end,
    // `Join` beside the one appended last, `Insert` at a time.
    Tween& Append(const Tween& step);
    Tween& Join(const Tween& step);
    Tween& Insert(float time, const Tween& step);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> action);
    Tween& InsertCallback(float time, std::function<void()> action);

    bool IsActive() const;
    // Ends it where it stands, without completing.
    void Kill();

private:
    std::weak_ptr<Timeline> _timeline;
};

namespace tween {

// Any value, handed to `write` at every step.
Tween Value(Owner target, float from, float to, float seconds, std::function<void(float)> write);
Tween Value(Owner target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> write);

Tween Scale(ObjectOf target, float to, float seconds);
Tween Scale(ObjectOf target, Vec2 to, float seconds);
Tween Rotate(ObjectOf target, float toDegrees, float seconds);
Tween SizeDelta(ObjectOf target, Vec2 to, float seconds);
// The local position.
Tween Move(ObjectOf target, Vec2 to, float seconds);
Tween MoveX(ObjectOf target, float to, float seconds);
Tween MoveY(ObjectOf target, float to, float seconds);
Tween MoveAnchored(ObjectOf target, Vec2 to, float seconds);
Tween MoveWorld(ObjectOf target, Vec2 to, float seconds);
// Along straight lines from world point to world point, at an even speed.
Tween FollowPath(ObjectOf target, std::vector<Vec2> points, float seconds);

Tween Fade(Ref<Graphic> target, float to, float seconds);
Tween Fade(Ref<CanvasGroup> target, float to, float seconds);
Tween Tint(Ref<Graphic> target, Color to, float seconds);

// An empty sequence. Its ease, `Linear` at first, bends the time of the whole.
Tween Sequence(Owner target);
// Runs `action` once after `seconds` of game time.
Tween After(Owner owner, float seconds, std::function<void()> action);

// Kills the tweens of `target`; for a scene object, those of its components too. A step of a sequence is
// killed only with its sequence.
void Kill(Owner target);

// The frame loop's tween step.
void Advance();
void KillAll();

}  // namespace tween
}  // namespace tallygrid
