#pragma once

#include <functional>

#include "engine/scene/component.h"

// Both run in game time as a task of `host`, so they stop with it. Without a host they do nothing.
namespace tallygrid::ytool {

class Timer {
public:
    static void WaitToDo(Component* host, float delay, std::function<void()> task);
};

class LerpByTime {
public:
    // For `time` seconds moves a value from `from` toward `to`, and calls `finish` in every frame of that
    // time in which it has arrived.
    static void Lerp(Component* host, float from, float to, float time, std::function<void()> finish);
};

}  // namespace tallygrid::ytool
