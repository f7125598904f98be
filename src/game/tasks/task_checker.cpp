/*
 * Creates checkers by task type and runs their shared cycle: switching on registers the events, an
 * event leads to Check, and reaching the goal switches the checker off and emits OnTaskComplete.
 * If a later Check finds the progress below the goal again, it emits OnTaskFail but does not
 * switch the checker back on; that is left to the listener.
 */
#include "game/tasks/task_checker.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/platform/log.h"
#include "game/tasks/counting_checker.h"
#include "game/tasks/task_info.h"

namespace tallygrid {
namespace {

std::map<std::string, TaskChecker::Factory> checkerMap;

std::unique_ptr<TaskChecker> MakeChecker(const std::string& name) {
    // Registered factories come first, so one can replace a built-in type of the same name.
    if (const auto registered = checkerMap.find(name); registered != checkerMap.end())
        return registered->second();
    if (name == "NullTask") return std::make_unique<NullTaskChecker>();
    if (name == "DefaultTask") return TaskChecker::CreateDefaultChecker();
    return CountingChecker::ForTaskType(name);
}

}  // namespace

std::unique_ptr<TaskChecker> TaskChecker::CreateChecker(const std::string& name, int goal,
                                                        std::shared_ptr<ITaskStat> stat) {
    std::unique_ptr<TaskChecker> checker = MakeChecker(name);
    if (!checker) {
        log::Error("TaskChecker {} not found!", name);
        checker = std::make_unique<NullTaskChecker>();
    }
    return Prepared(std::move(checker), goal, std::move(stat));
}

std::unique_ptr<TaskChecker> TaskChecker::Prepared(std::unique_ptr<TaskChecker> checker, int goal,
                                                   std::shared_ptr<ITaskStat> stat) {
    checker->SetTaskGoal(goal);
    // Without a store the checker keeps its NullTaskStat, so the pointer is not null when GetStat
    // uses it.
    if (stat) checker->_taskStat = std::move(stat);
    return checker;
}

std::unique_ptr<TaskChecker> TaskChecker::CreateDefaultChecker() {
    return std::make_unique<DefaultTaskChecker>();
}

void TaskChecker::RegisterChecker(const std::string& name, Factory factory) {
    checkerMap[name] = std::move(factory);
}

void TaskChecker::ClearRegistedChecker() {
    checkerMap.clear();
}

std::string TaskChecker::ProgressStr() const {
    // A progress of 12 against a goal of 10 shows as "10/10".
    return fmt::format("{}/{}", std::min(TaskProgress(), _goal), _goal);
}

bool TaskChecker::IsShow(const TaskInfo& task) const {
    return task.State == TaskState::Doing || task.State == TaskState::Completed;
}

bool TaskChecker::Check() {
    const bool isReached = TaskProgress() >= TaskGoal();
    // Signals go out only on a change, so a listener may call Check again without starting a loop.
    if (isReached && !_completed) {
        SetAsCompleted();
    } else if (!isReached && _completed) {
        _completed = false;
        OnTaskFail.Emit();
    }
    return _completed;
}

void TaskChecker::SetAsCompleted() {
    // Set before the signal, because TaskInfo's listener calls Check at once and must find the
    // completion already recorded.
    _completed = true;
    SetEnabled(false);
    OnTaskComplete.Emit();
}

void TaskChecker::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    if (enabled) {
        // Registers before checking: if the goal is already met, Check switches off again, and
        // that must find the events to remove.
        OnSwitchOn();
        Check();
    } else {
        OnSwitchOff();
    }
}

void TaskChecker::OnEvent(const Args&) {
    Check();
}

void TaskChecker::OnSwitchOn() {
    // The member pointer is to a virtual method, so a subclass's OnEvent runs. EventEnums must
    // give the same events here and on switching off, or some stay registered.
    for (const ClientEvent* event : EventEnums()) event->Register(this, &TaskChecker::OnEvent);
}

void TaskChecker::OnSwitchOff() {
    for (const ClientEvent* event : EventEnums()) event->Remove(this, &TaskChecker::OnEvent);
}

int TaskChecker::GetStat(const std::string& key) const {
    using Limits = std::numeric_limits<int>;
    // The store holds 64 bits: a count of 3000000000 is read as 2147483647 instead of wrapping
    // round.
    return static_cast<int>(
        std::clamp<std::int64_t>(_taskStat->GetStat(key).value_or(0), Limits::min(), Limits::max()));
}

}  // namespace tallygrid
