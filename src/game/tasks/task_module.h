#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/core/base_module.h"
#include "client/core/client_event.h"
#include "client/core/saved_part.h"
#include "engine/scene/component.h"
#include "game/tasks/task_info.h"
#include "game/tasks/task_stat.h"

namespace tallygrid {

// The weekly tasks, read from the table "WeeklyTask" and saved as "ModTask". The game reports what the player
// does through the events below, and the tasks' checkers count them. After seven days everything starts over.
class TaskModule : public Component, public BaseModule {
public:
    using TasksByID = OrderedMap<int, std::unique_ptr<TaskInfo>>;

    static constexpr std::int64_t OneWeekTime = 604800;

    static inline const ClientEvent EventOnCompletePuzzle;
    static inline const ClientEvent EventOnAnyPayment;
    static inline const ClientEvent EventOnHintPuzzle;
    static inline const ClientEvent EventOnCompleteJigsawPiece;
    // Once for each minute of play.
    static inline const ClientEvent EventOnGameDuration;
    static inline const ClientEvent EventOnHintJigsaw;
    static inline const ClientEvent EventOnPuzzleRepeatedly;
    static inline const ClientEvent EventOnWatchedVideo;
    static inline const ClientEvent EventOnCompleteHardPuzzle;
    // [int coins]
    static inline const ClientEvent EventOnEarnCoin;

    void Init(const JsonLiteDB& db, const JObject& json, Action cb) override;
    void Destroy() override;
    std::string ToJsonKey() override { return "ModTask"; }
    JObject ToJsonValue() override;

    // Null when the table has no such task.
    TaskInfo* operator[](int taskID) const;
    const TaskData* GetTaskData(int taskID) const { return _taskDataList.Find(taskID); }

    // The open tasks in the order of the page: untouched rewards (those that the player can take first), half
    // taken ones, then the tasks in progress.
    std::vector<TaskInfo*> GetDisplayTask();
    // In table order.
    std::vector<TaskInfo*> GetCompletedTask() const;
    std::vector<TaskInfo*> GetRewardedTask() const { return GetRewardedTask(_taskInfoList); }
    static std::vector<TaskInfo*> GetRewardedTask(const TasksByID& tasks);

    void ResetWeeklyTask();
    void InitWeeklyTaskTime();
    void UpdateWeeklyTaskTime();

    // Counts the tasks with a reward waiting.
    NotifyMark WeeklyTaskNotifyMark;
    TaskStatValues WeeklyStatValue;
    // The start of this cycle as a `DateTimeExt` stamp; 0 before the first.
    std::int64_t WeeklyTaskOpenTime = 0;
    // In seconds, as of this frame.
    std::int64_t WeeklyTaskLeftTime = 0;

protected:
    void OnUpdate() override;

private:
    void ReadWeek(const SavedPart& weekly);
    void NoteUnknownCounts(const SavedPart& stats);
    void StartCycle();
    void RefreshLeftTime();

    OrderedMap<int, TaskData> _taskDataList;
    TasksByID _taskInfoList;
};

}  // namespace tallygrid
