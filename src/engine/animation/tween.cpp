/*
 * Starts, adjusts and advances tweens. A starter in `tween` packs its value into four numbers,
 * wraps reading and writing in functions and puts a timeline in `running`, which owns it; the
 * caller gets a handle that holds it only weakly. The handle's methods do nothing once the
 * timeline is gone. `Advance` adds the frame's time, seeks what is due and drops what has ended. A
 * tween taken into a sequence leaves `running` and lives on through the sequence.
 */
#include "engine/animation/tween.h"

#include "engine/animation/timeline.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/graphic.h"
#include "engine/platform/frame_time.h"
#include "engine/platform/log.h"

namespace tallygrid {
namespace {

using Numbers = ValueTimeline::Numbers;

std::vector<std::shared_ptr<Timeline>> running;

// All four numbers get the value, so `From(0.f)` on a tween of a `Vec2` starts at (0, 0).
Numbers Pack(float value) {
    return Numbers(value);
}

Numbers Pack(Vec2 value) {
    return {value.x, value.y, 0, 0};
}

Numbers Pack(Color value) {
    return {value.R, value.G, value.B, value.A};
}

template <class T>
T Unpack(Numbers numbers) {
    if constexpr (std::is_same_v<T, float>) return numbers.x;
    if constexpr (std::is_same_v<T, Vec2>) return {numbers.x, numbers.y};
    if constexpr (std::is_same_v<T, Color>) return {numbers.r, numbers.g, numbers.b, numbers.a};
}

Tween Start(std::shared_ptr<Timeline> timeline) {
    return Tween(running.emplace_back(std::move(timeline)));
}

// Nothing is read or written here; the timeline calls `read` at its first showing, unless `From`
// has set a start.
template <class T, class Read, class Write>
Tween StartValue(Owner target, Read read, Write write, T to, float seconds) {
    return Start(std::make_shared<ValueTimeline>(
        std::move(target), seconds, [read] { return Pack(read()); },
        [write](Numbers numbers) { write(Unpack<T>(numbers)); }, Pack(to)));
}

// A timeline calls neither of these once the target is gone.
template <class Target, class T>
Tween StartProperty(Target& target, T (Target::*read)() const, void (Target::*write)(T), T to,
                    float seconds) {
    return StartValue(
        target, [&target, read] { return (target.*read)(); },
        [&target, write](T value) { (target.*write)(value); }, to, seconds);
}

Tween MoveAlong(int axis, SceneObject& target, float to, float seconds) {
    // The position is read again for every write, so the other axis keeps what a second tween or
    // other code gave it.
    const auto write = [&target, axis](float value) {
        Vec2 position = target.LocalPosition();
        position[axis] = value;
        target.SetLocalPosition(position);
    };
    return StartValue(
        target, [&target, axis] { return target.LocalPosition()[axis]; }, write, to, seconds);
}

// A null action makes a plain pause, since `Seek` tests `OnComplete` before it calls.
std::shared_ptr<Timeline> MakeCallback(Owner owner, float seconds, std::function<void()> action) {
    auto timeline = std::make_shared<Timeline>(std::move(owner), seconds);
    timeline->OnComplete = std::move(action);
    return timeline;
}

// Runs `change` when the timeline is still there and of this kind.
template <class Kind = Timeline, class Change>
void With(const std::weak_ptr<Timeline>& timeline, Change change) {
    // The cast gives null for another kind, so `From` on a sequence or `Append` on a value tween
    // is ignored.
    if (const auto known = std::dynamic_pointer_cast<Kind>(timeline.lock())) change(*known);
}

}  // namespace

Tween& Tween::From(float value) {
    With<ValueTimeline>(_timeline, [&](ValueTimeline& values) { values.StartFrom(Pack(value)); });
    return *this;
}

// The numbers carry no type: a `Color` tween given a `Vec2` starts with blue and alpha at 0.
Tween& Tween::From(Vec2 value) {
    With<ValueTimeline>(_timeline, [&](ValueTimeline& values) { values.StartFrom(Pack(value)); });
    return *this;
}

Tween& Tween::From(Color value) {
    With<ValueTimeline>(_timeline, [&](ValueTimeline& values) { values.StartFrom(Pack(value)); });
    return *this;
}

Tween& Tween::Ease(tallygrid::Ease ease) {
    With(_timeline, [&](Timeline& timeline) { timeline.Easing = ease; });
    return *this;
}

// A sequence reads a step's length as it takes it in, so delay and loops have to be set on the
// step before that.
Tween& Tween::Delay(float seconds) {
    With(_timeline, [&](Timeline& timeline) { timeline.Delay = seconds; });
    return *this;
}

// Two loops back and forth end at the start value, since the second runs from share 1 to 0.
Tween& Tween::Loops(int count, LoopMode mode) {
    With(_timeline, [&](Timeline& timeline) {
        timeline.Loops = count;
        timeline.Looping = mode;
    });
    return *this;
}

Tween& Tween::Unscaled() {
    With(_timeline, [](Timeline& timeline) { timeline.IsUnscaled = true; });
    return *this;
}

Tween& Tween::Rate(float stepsPerSecond) {
    With(_timeline, [&](Timeline& timeline) { timeline.Pacing = Pace(stepsPerSecond); });
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    With(_timeline, [&](Timeline& timeline) { timeline.OnComplete = std::move(action); });
    return *this;
}

Tween& Tween::Append(const Tween& step) {
    With<SequenceTimeline>(_timeline,
                           [&](SequenceTimeline& sequence) { sequence.Append(step._timeline.lock()); });
    return *this;
}

// After appends of 1 and 2 seconds, a joined step starts at 1.
Tween& Tween::Join(const Tween& step) {
    With<SequenceTimeline>(_timeline,
                           [&](SequenceTimeline& sequence) { sequence.Join(step._timeline.lock()); });
    return *this;
}

Tween& Tween::Insert(float time, const Tween& step) {
    With<SequenceTimeline>(_timeline,
                           [&](SequenceTimeline& sequence) { sequence.Insert(time, step._timeline.lock()); });
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    With<SequenceTimeline>(_timeline, [&](SequenceTimeline& sequence) {
        // The empty step stretches the sequence: after 2 seconds, an interval of 0.5 lets the next
        // append start at 2.5.
        sequence.Append(MakeCallback(sequence.Target, seconds, nullptr));
    });
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> action) {
    With<SequenceTimeline>(_timeline, [&](SequenceTimeline& sequence) {
        sequence.Append(MakeCallback(sequence.Target, 0, std::move(action)));
    });
    return *this;
}

Tween& Tween::InsertCallback(float time, std::function<void()> action) {
    With<SequenceTimeline>(_timeline, [&](SequenceTimeline& sequence) {
        sequence.Insert(time, MakeCallback(sequence.Target, 0, std::move(action)));
    });
    return *this;
}

bool Tween::IsActive() const {
    const auto timeline = _timeline.lock();
    return timeline && !timeline->HasEnded();
}

void Tween::Kill() {
    // Only a flag is set; the next clean-up in `Advance` removes the timeline, so killing from
    // inside a callback does not disturb the loop there.
    With(_timeline, [](Timeline& timeline) { timeline.IsKilled = true; });
}

Tween tween::Value(Owner target, float from, float to, float seconds, std::function<void(float)> write) {
    return StartValue(
        std::move(target), [from] { return from; }, std::move(write), to, seconds);
}

Tween tween::Value(Owner target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> write) {
    return StartValue(
        std::move(target), [from] { return from; }, std::move(write), to, seconds);
}

Tween tween::Scale(ObjectOf target, float to, float seconds) {
    return Scale(target, Vec2(to), seconds);
}

Tween tween::Scale(ObjectOf target, Vec2 to, float seconds) {
    return StartProperty<SceneObject, Vec2>(*target, &SceneObject::Scale, &SceneObject::SetScale, to,
                                            seconds);
}

Tween tween::Rotate(ObjectOf target, float toDegrees, float seconds) {
    return StartProperty(*target, &SceneObject::Rotation, &SceneObject::SetRotation, toDegrees, seconds);
}

Tween tween::SizeDelta(ObjectOf target, Vec2 to, float seconds) {
    return StartProperty(*target, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta, to, seconds);
}

Tween tween::Move(ObjectOf target, Vec2 to, float seconds) {
    return StartProperty(*target, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween tween::MoveX(ObjectOf target, float to, float seconds) {
    return MoveAlong(0, *target, to, seconds);
}

Tween tween::MoveY(ObjectOf target, float to, float seconds) {
    return MoveAlong(1, *target, to, seconds);
}

Tween tween::MoveAnchored(ObjectOf target, Vec2 to, float seconds) {
    return StartProperty(*target, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition, to,
                         seconds);
}

Tween tween::MoveWorld(ObjectOf target, Vec2 to, float seconds) {
    return StartProperty(*target, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition, to, seconds);
}

// One number, the distance along the whole path, is animated, so long legs take longer than short
// ones and the ease bends the path as a whole. For (0, 0), (3, 0), (3, 4) the length is 7; at
// distance 5 the first leg takes off 3, and 2 of the remaining 4 puts the object at (3, 2).
Tween tween::FollowPath(ObjectOf target, std::vector<Vec2> points, float seconds) {
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += Length(points[i] - points[i - 1]);
    return Value(*target, 0.f, length, seconds, [target, points = std::move(points)](float distance) {
        for (size_t i = 1; i < points.size(); ++i) {
            const float span = Length(points[i] - points[i - 1]);
            // The strict comparison passes over two equal points, whose span of 0 would be a
            // divisor.
            if (distance < span)
                return target->SetWorldPosition(Lerp(points[i - 1], points[i], distance / span));
            distance -= span;
        }
        // Reached at the full length, or when rounding leaves a little distance over. A single
        // point is written from the first step on.
        if (!points.empty()) target->SetWorldPosition(points.back());
    });
}

Tween tween::Fade(Ref<Graphic> target, float to, float seconds) {
    return StartProperty(*target, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween tween::Fade(Ref<CanvasGroup> target, float to, float seconds) {
    return StartProperty(*target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween tween::Tint(Ref<Graphic> target, Color to, float seconds) {
    return StartProperty(*target, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween tween::Sequence(Owner target) {
    return Start(std::make_shared<SequenceTimeline>(std::move(target)));
}

Tween tween::After(Owner owner, float seconds, std::function<void()> action) {
    return Start(MakeCallback(std::move(owner), seconds, std::move(action)));
}

void tween::Kill(Owner target) {
    if (!target) return;
    for (const auto& timeline : running) {
        const Tracked* own = timeline->Target.Get();
        const auto* component = dynamic_cast<const Component*>(own);
        const bool isMeant = own == target.Get() || (component && &component->Object() == target.Get());
        if (isMeant && !timeline->IsStep) timeline->IsKilled = true;
    }
}

void tween::Advance() {
    // The copy lets callbacks start tweens while the loop runs; those join from the next frame. It
    // shares ownership, so no timeline is destroyed midway.
    for (const auto& timeline : std::vector(running)) {
        if (timeline->IsStep || timeline->HasEnded()) continue;
        // Time is added before the pace is asked, so skipped frames are not lost: the next showing
        // lands where the tween should be by then.
        timeline->Elapsed += timeline->IsUnscaled ? frame_time::UnscaledDelta() : frame_time::Delta();
        const double clock = timeline->IsUnscaled ? frame_time::UnscaledTime() : frame_time::Time();
        if (!timeline->Pacing.IsDue(clock) && !timeline->IsDueToEnd()) continue;
        // A seek that fails kills its tween, which would otherwise be sought again in the next
        // frame.
        if (!log::Guard([&] { timeline->Seek(timeline->Elapsed); })) timeline->IsKilled = true;
    }
    // Removal waits until the loop is over. Steps leave as well, since their sequence now owns
    // them.
    std::erase_if(running, [](const auto& timeline) { return timeline->IsStep || timeline->HasEnded(); });
}

void tween::KillAll() {
    running.clear();
}

}  // namespace tallygrid
