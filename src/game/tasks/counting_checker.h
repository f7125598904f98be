#pragma once

#include <string_view>

#include "game/tasks/task_checker.h"

namespace tallygrid {

// Counts one of the task module's events, under a key made of the task type and the goal, such as
// "CompletePuzzle_10". Tasks of one type and goal therefore share their count.
class CountingChecker : public TaskChecker {
public:
    struct Kind {
        std::string_view TaskType;
        const ClientEvent* Event;
        // A raise adds its first argument in place of 1.
        bool AddsArgument = false;
    };

    // Null when the type counts no event.
    static std::unique_ptr<TaskChecker> ForTaskType(std::string_view taskType);

    explicit CountingChecker(const Kind& kind) : _kind(kind) {}

    int TaskProgress() const override { return GetStat(StatKey()); }
    std::string StatKey() const override;

protected:
    std::vector<const ClientEvent*> EventEnums() const override { return {_kind.Event}; }
    void OnEvent(const Args& args) override;

private:
    Kind _kind;
};

}  // namespace tallygrid
