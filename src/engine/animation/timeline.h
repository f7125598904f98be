#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/animation/pace.h"
#include "engine/animation/tween.h"

namespace tallygrid {

// What stands behind a `Tween`: something that can be shown at any time of its run. By itself it shows
// nothing, and serves as a pause that ends in a callback.
class Timeline {
public:
    Timeline(Owner target, float duration) : Target(std::move(target)), _duration(std::max(duration, 0.f)) {}
    virtual ~Timeline() = default;

    Owner Target;
    Ease Easing = Ease::OutQuad;
    float Delay = 0;
    int Loops = 1;
    LoopMode Looping = LoopMode::Restart;
    bool IsUnscaled = false;
    Pace Pacing;
    std::function<void()> OnComplete;

    double Elapsed = 0;
    bool IsKilled = false;
    // A sequence runs it.
    bool IsStep = false;

    bool HasEnded() const { return IsKilled || !Target || _isComplete; }
    // Whether the run is over by `Elapsed`, so that it is to complete whatever its pace.
    bool IsDueToEnd() const;
    // With the delay and all loops; one loop when they never end.
    float TotalDuration() const { return Delay + _duration * std::max(Loops, 1); }

    void Seek(double time);
    // Undoes the run, for the next loop of a sequence.
    void Reset();

protected:
    // `share` is eased already.
    virtual void Show(float /*share*/) {}
    virtual void Rewind() {}

    float _duration;

private:
    void ShowInLoop(float time);

    std::int64_t _loop = 0;
    bool _hasBegun = false;
    bool _isComplete = false;
};

// Up to four numbers that move together.
class ValueTimeline : public Timeline {
public:
    using Numbers = glm::vec4;

    ValueTimeline(Owner target, float duration, std::function<Numbers()> read,
                  std::function<void(Numbers)> write, Numbers to);

    void StartFrom(Numbers from);

private:
    void Show(float share) override;
    void Rewind() override { Show(0); }

    std::function<Numbers()> _read;
    std::function<void(Numbers)> _write;
    std::optional<Numbers> _from;
    Numbers _to;
};

class SequenceTimeline : public Timeline {
public:
    explicit SequenceTimeline(Owner target);

    void Insert(float time, std::shared_ptr<Timeline> step);
    void Append(std::shared_ptr<Timeline> step);
    void Join(std::shared_ptr<Timeline> step) { Insert(_lastAppended, std::move(step)); }

private:
    struct Step {
        float Time;
        std::shared_ptr<Timeline> Content;
    };

    void Show(float share) override;
    void Rewind() override;

    // By their times.
    std::vector<Step> _steps;
    float _lastAppended = 0;
    float _position = 0;
};

}  // namespace tallygrid
