#pragma once

#include <cstdint>

// Time as the frames count it, in seconds. It moves only when the frame loop advances it.
namespace tallygrid::frame_time {

// The length of this frame in game time: at most a third of a second, times the time scale.
float Delta();

// The length of this frame as it really was.
float UnscaledDelta();

// The sums of those two since the start. They are doubles, as a float gets coarse within hours.
double Time();
double UnscaledTime();
double RealTimeSinceStart();

std::int64_t FrameCount();

float TimeScale();
void SetTimeScale(float scale);

// Begins a new frame, `seconds` after the last one.
void Advance(float seconds);

// Returns to the moment before the first frame, at a time scale of 1.
void Reset();

}  // namespace tallygrid::frame_time
