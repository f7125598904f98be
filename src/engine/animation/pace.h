#pragma once

#include <cstdint>
#include <optional>

namespace tallygrid {

// How often a loop that plays at rest shows a new look. Without a rate it moves on in every frame. With one,
// it moves on only in the frames where a step clock shared by all loops has ticked since it last did: the
// loops of one rate change in the same frames, and a screen on which they play is drawn at that rate rather
// than at the frame rate. The loop's own time runs on in every frame, so its speed and timing stay the same.
class Pace {
public:
    Pace() = default;
    // Steps a second; 0 or less for every frame.
    explicit Pace(float rate) : _rate(rate) {}

    float Rate() const { return _rate; }

    // Whether a new look is due at `time`, in seconds of the clock that the loop runs on.
    bool IsDue(double time);
    // Makes the next look due at once, for a loop that has just shown its start.
    void Restart() { _lastStep.reset(); }

private:
    float _rate = 0;
    std::optional<std::int64_t> _lastStep;
};

}  // namespace tallygrid
