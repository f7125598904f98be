/*
 * Turns a moment of time into a shown state, for single values and for sequences of other
 * timelines. `Seek` takes off the delay, finds the loop and hands an eased share to `Show`; a
 * sequence's `Show` in turn seeks its steps, so nesting is plain recursion. A restarted loop is
 * rewound first, which lets the steps complete again.
 */
#include "engine/animation/timeline.h"

#include <ranges>

namespace tallygrid {
namespace {

// Sums of frame lengths fall a hair short of round times.
constexpr double Tolerance = 1e-4;

}  // namespace

void Timeline::Seek(double time) {
    if (IsKilled || !Target) return;
    time -= Delay;
    if (time < -Tolerance) {
        Reset();
        return;
    }
    time = std::max(time, 0.0);
    const bool isEndless = Loops == Tween::Forever && _duration > 0;
    // A duration of 0 is over at once, even with endless loops, which keeps the division below off
    // zero.
    const bool isOver = !isEndless && time + Tolerance >= _duration * Loops;
    if (isOver && _isComplete) return;
    _hasBegun = true;

    const std::int64_t loop = isOver ? std::max(Loops - 1, 0) : static_cast<std::int64_t>(time / _duration);
    // The old loop is shown to its end first, as a long frame may have skipped that end. With a
    // duration of 2 and a time of 5, loop 2 then shows at 1.
    if (loop > _loop) {
        ShowInLoop(_duration);
        if (IsKilled || !Target) return;
        if (Looping == LoopMode::Restart) Rewind();
    }
    _loop = loop;
    ShowInLoop(isOver ? _duration : static_cast<float>(time - static_cast<double>(loop) * _duration));

    _isComplete = isOver;
    if (isOver && !IsKilled && OnComplete) OnComplete();
}

bool Timeline::IsDueToEnd() const {
    return Loops != Tween::Forever && Elapsed + Tolerance >= TotalDuration();
}

void Timeline::ShowInLoop(float time) {
    const float share = _duration > 0 ? time / _duration : 1;
    const bool isBackward = Looping == LoopMode::BackAndForth && _loop % 2 == 1;
    Show(Eased(Easing, isBackward ? 1 - share : share));
}

void Timeline::Reset() {
    if (_hasBegun && Target && !IsKilled) Rewind();
    _loop = 0;
    _hasBegun = false;
    _isComplete = false;
}

ValueTimeline::ValueTimeline(Owner target, float duration, std::function<Numbers()> read,
                             std::function<void(Numbers)> write, Numbers to)
    : Timeline(std::move(target), duration), _read(std::move(read)), _write(std::move(write)), _to(to) {}

void ValueTimeline::StartFrom(Numbers from) {
    _from = from;
    if (Target) _write(from);
}

void ValueTimeline::Show(float share) {
    if (!_from) _from = _read();
    // Taking the end value as it is avoids rounding in the interpolation.
    _write(share == 1 ? _to : Lerp(*_from, _to, share));
}

SequenceTimeline::SequenceTimeline(Owner target) : Timeline(std::move(target), 0) {
    Easing = Ease::Linear;
}

void SequenceTimeline::Insert(float time, std::shared_ptr<Timeline> step) {
    if (!step) return;
    step->IsStep = true;
    _duration = std::max(_duration, time + step->TotalDuration());
    // Steps at equal times keep their order of insertion.
    _steps.insert(std::ranges::upper_bound(_steps, time, {}, &Step::Time), {time, std::move(step)});
}

void SequenceTimeline::Append(std::shared_ptr<Timeline> step) {
    _lastAppended = _duration;
    Join(std::move(step));
}

// A step's callback may kill the sequence.
void SequenceTimeline::Show(float share) {
    const float time = share * _duration;
    const bool isForward = time >= std::exchange(_position, time);
    const size_t count = _steps.size();
    for (size_t i = 0; i < count && !IsKilled; ++i) {
        // Going backward, steps run last to first, so that the earliest writes last. The copy
        // keeps the step alive if a callback inserts another.
        const Step step = _steps[isForward ? i : count - 1 - i];
        step.Content->Seek(time - step.Time);
    }
}

void SequenceTimeline::Rewind() {
    for (const Step& step : _steps | std::views::reverse) step.Content->Reset();
    _position = 0;
}

}  // namespace tallygrid
