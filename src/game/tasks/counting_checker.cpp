/*
 * Adds to a stored count when the event of its task type is raised, then lets the base class test
 * the goal. A table pairs task types with events, and a checker copies its entry.
 */
#include "game/tasks/counting_checker.h"

#include "game/progress/game_events.h"
#include "game/tasks/task_module.h"

namespace tallygrid {
namespace {

constexpr CountingChecker::Kind Kinds[] = {
    {"AnyPayment", &TaskModule::EventOnAnyPayment},
    {"CompleteHardestPuzzle", &TaskModule::EventOnCompleteHardPuzzle},
    {"CompleteJigsawPiece", &TaskModule::EventOnCompleteJigsawPiece},
    {"CompletePuzzle", &TaskModule::EventOnCompletePuzzle},
    {.TaskType = "EarnCoin", .Event = &TaskModule::EventOnEarnCoin, .AddsArgument = true},
    {"GameDuration", &TaskModule::EventOnGameDuration},
    {"HintJigsaw", &TaskModule::EventOnHintJigsaw},
    {"HintPuzzle", &TaskModule::EventOnHintPuzzle},
    {"PuzzleRepeatedly", &TaskModule::EventOnPuzzleRepeatedly},
    {"WatchedVideo", &TaskModule::EventOnWatchedVideo},
};

}  // namespace

std::unique_ptr<TaskChecker> CountingChecker::ForTaskType(std::string_view taskType) {
    for (const Kind& kind : Kinds) {
        if (kind.TaskType == taskType) return std::make_unique<CountingChecker>(kind);
    }
    return nullptr;
}

void CountingChecker::OnEvent(const Args& args) {
    const std::int64_t increment = _kind.AddsArgument ? args.Get<int>(0) : 1;
    SetStat(StatKey(), TaskProgress() + increment);
    // Check reads the count back through TaskProgress, so it must be stored first. On reaching the
    // goal, Check also takes this handler off the event.
    Check();
    GameEvents::EventOnRefreshWeeklyTaskList.Trigger();
}

std::string CountingChecker::StatKey() const {
    // The goal is part of the key: a task whose goal changes from 10 to 12 starts counting afresh.
    return fmt::format("{}_{}", _kind.TaskType, TaskGoal());
}

}  // namespace tallygrid
