/*
 * Runs delayed and per-frame work as coroutines on a host component.
 */
#include "framework/util/timed_tasks.h"

#include <cmath>

#include "engine/platform/frame_time.h"

namespace tallygrid::ytool {
namespace {

constexpr float ArrivalDistance = 0.001f;

// The callback is taken by value, since the coroutine outlives the call that starts it.
Task RunAfter(float delay, std::function<void()> task) {
    co_await Wait::Seconds(delay);
    if (task) task();
}

Task Approach(float value, float to, float time, std::function<void()> finish) {
    for (float elapsed = 0; elapsed <= time;) {
        elapsed += frame_time::Delta();
        // Each step takes a share of the gap that remains, so 0 to 10 in four quarters of `time`
        // gives 2.5, 6.25, 9.0625 and 10.
        value = std::lerp(value, to, elapsed < time ? elapsed / time : 1);
        if (finish && std::abs(value - to) < ArrivalDistance) finish();
        co_await Wait::NextFrame();
    }
}

}  // namespace

void Timer::WaitToDo(Component* host, float delay, std::function<void()> task) {
    if (host) host->StartTask(RunAfter(delay, std::move(task)));
}

void LerpByTime::Lerp(Component* host, float from, float to, float time, std::function<void()> finish) {
    if (host) host->StartTask(Approach(from, to, time, std::move(finish)));
}

}  // namespace tallygrid::ytool
