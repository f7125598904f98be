#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/tasks/notify_mark.h"
#include "game/tasks/task_data.h"

namespace tallygrid {

class TaskChecker;

// `Completed` has a reward waiting; `Rewarded` has paid them all.
enum class TaskState { Locked, Doing, Completed, Rewarded, Fail };

// The state of one task. While it is enabled the state follows its checker, the checker counts exactly while
// the task is `Doing`, and the mark is on exactly while it is `Completed`.
class TaskInfo : public Tracked {
public:
    // It has no checker until `CreateChecker`.
    explicit TaskInfo(const TaskData& data);
    ~TaskInfo() override;

    int Progress() const;
    int Goal() const;
    // Such as "3/5".
    std::string ProgressStr() const;
    bool ShouldDisplay() const;

    // Brings the state up to date first.
    bool CanGetReward();
    // Pays a reward; the caller knows whether the player is a VIP and whether it was taken before. `onDone`
    // is called only when there is nothing to pay.
    virtual void GetReward(bool isVip, const std::function<void()>& onDone = {});

    // The base's checker counts into nothing.
    virtual void CreateChecker();
    virtual void Enable();
    // Also forgets which rewards were taken.
    void Disable();
    void CheckState();
    void SetState(TaskState state);

    tallygrid::NotifyMark NotifyMark;
    const TaskData* Data;
    TaskState State = TaskState::Doing;
    std::unique_ptr<tallygrid::TaskChecker> TaskChecker;
    // Only for a task with both rewards.
    bool IsRewardNormalGet = false;
    bool IsRewardVipGet = false;
    bool Enabled = false;

private:
    const RewardItemInfo& TakeReward(bool isVip);
};

// A task that counts into the week's statistics and lights the weekly red dot.
class WeeklyTaskInfo final : public TaskInfo {
public:
    explicit WeeklyTaskInfo(const TaskData& data);

    void CreateChecker() override;
    void Enable() override;
};

}  // namespace tallygrid
