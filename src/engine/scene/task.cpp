/*
 * Runs coroutines in slices across frames. StartTask lists a task and runs its first steps at
 * once; RunTasks then advances each listed task at most once a frame. Stopping only sets a mark,
 * and marked tasks leave the list at the end of RunTasks or through DropEndedTasks.
 */
#include "engine/scene/task.h"

#include "engine/platform/frame_time.h"
#include "engine/platform/log.h"
#include "engine/scene/lifecycle.h"

namespace tallygrid {

struct RunningTask {
    Task Steps;
    Ref<Component> Holder;
    std::int64_t LastFrame = 0;
    bool HasEnded = false;

    void Advance() {
        LastFrame = frame_time::FrameCount();
        bool goesOn = false;
        log::Guard([&] { goesOn = Steps.Advance(); });
        // Only ever sets the mark: the steps may have stopped their own task, and assigning
        // `!goesOn` would revive it.
        if (!goesOn) HasEnded = true;
    }
};

namespace {

// Sixty frames of a sixtieth each must make a second.
constexpr double Tolerance = 1e-4;

std::vector<std::shared_ptr<RunningTask>> tasks;

Wait WaitOn(double (*clock)(), float seconds) {
    return {[clock, end = clock() + seconds - Tolerance] { return clock() >= end; }};
}

}  // namespace

Wait Wait::NextFrame() {
    return {[] { return true; }};
}

Wait Wait::Seconds(float seconds) {
    return WaitOn(frame_time::Time, seconds);
}

Wait Wait::RealSeconds(float seconds) {
    return WaitOn(frame_time::UnscaledTime, seconds);
}

Wait Wait::Until(std::function<bool()> condition) {
    return {std::move(condition)};
}

Task::~Task() {
    if (_handle) _handle.destroy();
}

bool Task::Advance() {
    promise_type& promise = _handle.promise();
    // No condition means that the task has not started yet. A finished task must not come here
    // again, as resuming it is undefined.
    if (promise.IsReady && !promise.IsReady()) return true;
    promise.IsReady = nullptr;
    _handle.resume();
    if (promise.Failure) std::rethrow_exception(promise.Failure);
    return !_handle.done();
}

bool TaskHandle::IsRunning() const {
    const auto task = _task.lock();
    return task && !task->HasEnded;
}

void TaskHandle::Stop() {
    if (const auto task = _task.lock()) task->HasEnded = true;
}

TaskHandle Lifecycle::StartTask(Component& owner, Task task) {
    if (!owner.Object().IsActive() || owner._isDestroyed) return {};
    owner._hasTasks = true;
    const auto running = std::make_shared<RunningTask>(RunningTask{std::move(task), owner});
    // Listed before its first steps run, so that StopTasks finds it even when they call it.
    tasks.push_back(running);
    running->Advance();
    return TaskHandle(running);
}

// A task may stop itself, so it is only marked here.
void Lifecycle::StopTasks(Component& owner) {
    if (!std::exchange(owner._hasTasks, false)) return;
    for (const auto& task : tasks) {
        if (task->Holder.Get() == &owner) task->HasEnded = true;
    }
}

void Lifecycle::RunTasks() {
    // Works on a copy, since steps may start tasks and grow the list. The frame check passes over
    // tasks that already ran in this frame, without which a NextFrame wait could end in the frame
    // it began.
    for (const auto& task : std::vector(tasks)) {
        if (!task->HasEnded && task->LastFrame != frame_time::FrameCount()) task->Advance();
    }
    DropEndedTasks();
}

void Lifecycle::DropEndedTasks() {
    std::erase_if(tasks, [](const auto& task) { return task->HasEnded; });
}

}  // namespace tallygrid
