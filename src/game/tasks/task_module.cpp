/*
 * Owns the weekly tasks, their counts and the clock of the weekly cycle. Init builds tasks from
 * the table, restores saved counts and claims, and then enables the tasks, which work out their
 * states from both. Afterwards OnUpdate watches the time left; when it has run out, the counts are
 * cleared, the tasks are disabled and enabled again, and a new cycle starts.
 */
#include "game/tasks/task_module.h"

#include <algorithm>
#include <set>

#include "client/core/client.h"
#include "engine/platform/wall_clock.h"
#include "framework/util/date_time_ext.h"
#include "game/loading/table_row.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "game/tasks/task_checker.h"

namespace tallygrid {
namespace {

// The order of the values is the order on the page, since GetDisplayTask sorts by them.
enum class DisplayGroup { FirstChoice, SecondChoice, HalfTaken, InProgress };

DisplayGroup GroupOf(const TaskInfo& task, bool isVipPlayer) {
    if (task.State != TaskState::Completed) return DisplayGroup::InProgress;
    if (task.IsRewardNormalGet || task.IsRewardVipGet) return DisplayGroup::HalfTaken;
    const bool isVipTask = task.Data->RewardType == RewardType::VIP;
    // For a VIP, completed VIP tasks come first and completed tasks with two rewards second; for
    // others it is the reverse.
    return isVipTask == isVipPlayer ? DisplayGroup::FirstChoice : DisplayGroup::SecondChoice;
}

std::vector<TaskInfo*> TasksIn(TaskState state, const TaskModule::TasksByID& tasks) {
    std::vector<TaskInfo*> found;
    for (const auto& [id, task] : tasks) {
        if (task->State == state) found.push_back(task.get());
    }
    return found;
}

}  // namespace

void TaskModule::Init(const JsonLiteDB& db, const JObject& json, Action cb) {
    ForEachRow(db, "WeeklyTask", [this](const TableRow& row) {
        const TaskData& data = _taskDataList.Add(row.Int("ID"), TaskData(row));
        // The task keeps a pointer to this row, so the row must stay in place as long as the task
        // lives.
        _taskInfoList.Add(data.ID, std::make_unique<WeeklyTaskInfo>(data));
    });

    const SavedPart saved = Client::Ins->SavedPartOf(json, ToJsonKey());
    const SavedPart weekly = saved.Object("Weekly");
    // Runs after the tasks exist, as the flags are looked up by ID, and before they are enabled,
    // as enabling compares the counts with the goals.
    ReadWeek(weekly);
    WeeklyTaskOpenTime = saved.Long("WeeklyTaskOpenTime");

    for (auto& [id, task] : _taskInfoList) task->Enable();
    NoteUnknownCounts(weekly.Object("Stat"));
    InitWeeklyTaskTime();
    if (cb) cb();
}

void TaskModule::ReadWeek(const SavedPart& weekly) {
    const SavedPart stats = weekly.Object("Stat");
    for (const std::string& name : stats.Names()) {
        if (const std::optional<std::int64_t> count = stats.GetLongAmount(name))
            WeeklyStatValue.Set(name, *count);
    }

    const auto forEachFlagged = [&](std::string_view map, void (*apply)(TaskInfo&)) {
        const SavedPart flags = weekly.Object(map);
        for (const auto& [name, number] : flags.NumberedMembers()) {
            // A name that is not a number, or is the ID of no task, gives null and is skipped.
            TaskInfo* task = number ? (*this)[*number] : nullptr;
            if (task && flags.Bool(name)) apply(*task);
        }
    };
    // The tasks are still disabled, so this only stores the state. Enable then keeps Rewarded
    // whatever the count says.
    forEachFlagged("Reward", [](TaskInfo& task) { task.SetState(TaskState::Rewarded); });
    forEachFlagged("NormalRewardGet", [](TaskInfo& task) { task.IsRewardNormalGet = true; });
    forEachFlagged("VipRewardGet", [](TaskInfo& task) { task.IsRewardVipGet = true; });
}

// A count that no task's checker keeps, such as one under a misspelt key, is read by nothing. It stays in the
// copy of the save, and leaves the store.
void TaskModule::NoteUnknownCounts(const SavedPart& stats) {
    // If a goal was raised from 10 to 12, "CompletePuzzle_10" is missing from this set unless
    // another task uses it, and the old count is dropped.
    std::set<std::string, std::less<>> kept;
    for (const auto& [id, task] : _taskInfoList) {
        if (task->TaskChecker) kept.insert(task->TaskChecker->StatKey());
    }
    for (const std::string& name : stats.Names()) {
        if (kept.contains(name)) continue;
        stats.Note(name, "is the count of no task");
        WeeklyStatValue.Remove(name);
    }
}

JObject TaskModule::ToJsonValue() {
    JObject stat;
    for (const auto& [key, count] : WeeklyStatValue) stat.Add(key, count);

    JObject rewarded;
    JObject normalTaken;
    JObject vipTaken;
    for (const auto& [id, task] : _taskInfoList) {
        if (task->State == TaskState::Rewarded) rewarded.Set(id, true);
        // Written for false as well, while "Reward" lists just the rewarded tasks; ReadWeek treats
        // false and absent alike.
        normalTaken.Set(id, task->IsRewardNormalGet);
        vipTaken.Set(id, task->IsRewardVipGet);
    }

    const JObject weekly{
        {"Stat", stat}, {"Reward", rewarded}, {"NormalRewardGet", normalTaken}, {"VipRewardGet", vipTaken}};
    return {{"Weekly", weekly}, {"WeeklyTaskOpenTime", WeeklyTaskOpenTime}};
}

void TaskModule::Destroy() {
    // Lit tasks withdraw from the weekly mark here. Resetting that mark first would let their
    // reports push its count below zero.
    for (auto& [id, task] : _taskInfoList) task->Disable();
    WeeklyTaskNotifyMark.Reset();
    TaskChecker::ClearRegistedChecker();
    // Tasks go before the rows that they point at.
    _taskInfoList.Clear();
    _taskDataList.Clear();
    WeeklyStatValue.Clear();
}

TaskInfo* TaskModule::operator[](int taskID) const {
    const auto* task = _taskInfoList.Find(taskID);
    return task ? task->get() : nullptr;
}

std::vector<TaskInfo*> TaskModule::GetDisplayTask() {
    std::vector<TaskInfo*> shown;
    for (auto& [id, task] : _taskInfoList) {
        if (!task->ShouldDisplay()) continue;
        // May turn a Doing task into a Completed one, so it has to come before the sort, which
        // groups by state.
        task->TaskChecker->Check();
        shown.push_back(task.get());
    }
    const bool isVipPlayer = Client::Ins->Player->IsVip;
    // Being stable, the sort keeps the map's order within a group.
    std::ranges::stable_sort(shown, {}, [=](const TaskInfo* task) { return GroupOf(*task, isVipPlayer); });
    return shown;
}

std::vector<TaskInfo*> TaskModule::GetCompletedTask() const {
    return TasksIn(TaskState::Completed, _taskInfoList);
}

std::vector<TaskInfo*> TaskModule::GetRewardedTask(const TasksByID& tasks) {
    return TasksIn(TaskState::Rewarded, tasks);
}

void TaskModule::ResetWeeklyTask() {
    // Must come before the tasks are enabled again, or last week's counts would complete them at
    // once.
    WeeklyStatValue.Clear();
    for (auto& [id, task] : _taskInfoList) {
        // Drops the Rewarded state and the claim flags, which Enable alone would keep.
        task->Disable();
        task->Enable();
    }
    GameModule::EventOnRefreshWeeklyTaskList.Trigger();
    Client::Ins->Game->IsShowTaskRewardHintBubble = true;
    Client::Ins->Save();
}

void TaskModule::OnUpdate() {
    if (WeeklyTaskOpenTime > 0) UpdateWeeklyTaskTime();
}

void TaskModule::InitWeeklyTaskTime() {
    if (WeeklyTaskOpenTime > 0) {
        // If the cycle ran out while the game was closed, this gives zero or less, and the next
        // OnUpdate does the reset.
        RefreshLeftTime();
    } else {
        StartCycle();
    }
}

void TaskModule::UpdateWeeklyTaskTime() {
    // Tests the value from the previous update: the update that brings it to 0 only stores it, and
    // the one after resets.
    if (WeeklyTaskLeftTime > 0) {
        RefreshLeftTime();
    } else {
        ResetWeeklyTask();
        StartCycle();
    }
}

void TaskModule::StartCycle() {
    // The new cycle counts from now, not from the end of the old one, so a player away for three
    // weeks gets one reset, not three.
    WeeklyTaskOpenTime = DateTimeExt::ToTimeStamp(wall_clock::Now());
    WeeklyTaskLeftTime = OneWeekTime;
    Client::Ins->Save();
}

void TaskModule::RefreshLeftTime() {
    WeeklyTaskLeftTime = OneWeekTime - DateTimeExt::GetTimeSpan(WeeklyTaskOpenTime);
}

}  // namespace tallygrid
