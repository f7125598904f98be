/*
 * Keeps one clock that Advance moves once a frame and the getters merely read, so all code within
 * a frame sees the same times.
 */
#include "engine/platform/frame_time.h"

#include <algorithm>

namespace tallygrid::frame_time {
namespace {

// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float LongestStep = 1.0f / 3;

struct Clock {
    float Delta = 0;
    float UnscaledDelta = 0;
    double Time = 0;
    double UnscaledTime = 0;
    std::int64_t FrameCount = 0;
    float TimeScale = 1;
};

Clock current;

}  // namespace

float Delta() {
    return current.Delta;
}
float UnscaledDelta() {
    return current.UnscaledDelta;
}
double Time() {
    return current.Time;
}
double UnscaledTime() {
    return current.UnscaledTime;
}
double RealTimeSinceStart() {
    return current.UnscaledTime;
}
std::int64_t FrameCount() {
    return current.FrameCount;
}
float TimeScale() {
    return current.TimeScale;
}
// A negative scale counts as 0, which pauses game time, so Time never runs backwards.
void SetTimeScale(float scale) {
    current.TimeScale = std::max(scale, 0.0f);
}

void Advance(float seconds) {
    current.UnscaledDelta = std::max(seconds, 0.0f);
    // The cut comes before the scale: 2 seconds at scale 0.5 give a third times 0.5, about 0.167,
    // while UnscaledDelta stays 2.
    current.Delta = std::min(current.UnscaledDelta, LongestStep) * current.TimeScale;
    current.UnscaledTime += current.UnscaledDelta;
    current.Time += current.Delta;
    ++current.FrameCount;
}

void Reset() {
    current = {};
}

}  // namespace tallygrid::frame_time
