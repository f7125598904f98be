/*
 * Keeps a task's state in step with its checker and pays its rewards. The checker's signals and
 * SetState lead to CheckState, which sets the state, the mark and whether the checker listens.
 * Claiming goes through TakeReward, which records what was taken before the item is given out.
 */
#include "game/tasks/task_info.h"

#include "client/core/client.h"
#include "game/game_screens.h"
#include "game/progress/game_module.h"
#include "game/tasks/task_checker.h"
#include "game/tasks/task_module.h"

namespace tallygrid {

TaskInfo::TaskInfo(const TaskData& data) : Data(&data) {}

// Defined here because the header only declares the checker's class, and unique_ptr needs the full
// type to delete it.
TaskInfo::~TaskInfo() = default;

int TaskInfo::Progress() const {
    return TaskChecker->TaskProgress();
}

int TaskInfo::Goal() const {
    return TaskChecker->TaskGoal();
}

std::string TaskInfo::ProgressStr() const {
    return TaskChecker->ProgressStr();
}

bool TaskInfo::ShouldDisplay() const {
    return TaskChecker->IsShow(*this);
}

bool TaskInfo::CanGetReward() {
    // If this reaches the goal, the checker's signal runs CheckState and so updates State before
    // it is read.
    TaskChecker->Check();
    return State == TaskState::Completed || State == TaskState::Rewarded;
}

void TaskInfo::GetReward(bool isVip, const std::function<void()>& onDone) {
    if (!CanGetReward()) {
        if (onDone) onDone();
        return;
    }
    Client::Ins->Game->IsShowTaskRewardHintBubble = false;
    const RewardItemInfo& reward = TakeReward(isVip);
    reward.Data->Sync(reward.Amount);
    GameScreens::Ins().FlyTaskReward(reward.Data->ItemType, reward.Amount);
    GameModule::EventOnRefreshWeeklyTaskList.Trigger();
}

const RewardItemInfo& TaskInfo::TakeReward(bool isVip) {
    if (Data->RewardType == RewardType::VIP) {
        // A VIP task has one reward, so a single claim finishes it.
        SetState(TaskState::Rewarded);
        return Data->RewardNormal;
    }
    (isVip ? IsRewardVipGet : IsRewardNormalGet) = true;
    // After the first of two claims the task is still Completed and its own mark does not change,
    // so the weekly mark's listeners are told directly.
    Client::Ins->Task->WeeklyTaskNotifyMark.ChangeNotifyCount();
    if (IsRewardNormalGet && IsRewardVipGet) SetState(TaskState::Rewarded);
    return isVip ? Data->RewardVip : Data->RewardNormal;
}

void TaskInfo::CreateChecker() {
    TaskChecker = TaskChecker::CreateChecker(Data->TaskType, Data->TaskGoal);
}

void TaskInfo::Enable() {
    if (Enabled) return;
    Enabled = true;
    // Needs Enabled to be set, or it returns at once. The signals are connected afterwards, so
    // this first check does not call itself through them.
    CheckState();
    TaskChecker->OnTaskComplete.Connect(this, &TaskInfo::CheckState);
    TaskChecker->OnTaskFail.Connect(this, &TaskInfo::CheckState);
}

void TaskInfo::Disable() {
    if (!Enabled) return;
    Enabled = false;
    TaskChecker->OnTaskComplete.Disconnect(this);
    TaskChecker->OnTaskFail.Disconnect(this);
    // Leaving Rewarded or Fail lets the next Enable work out the state from the progress again;
    // CheckState keeps those two as they are.
    State = TaskState::Locked;
    TaskChecker->SetEnabled(false);
    NotifyMark.Reset();
    IsRewardNormalGet = false;
    IsRewardVipGet = false;
}

void TaskInfo::CheckState() {
    if (!Enabled) return;
    if (State != TaskState::Fail && State != TaskState::Rewarded) {
        State = TaskChecker->Check() ? TaskState::Completed : TaskState::Doing;
    }
    NotifyMark.ChangeNotify(State == TaskState::Completed && ShouldDisplay());
    TaskChecker->SetEnabled(State == TaskState::Doing);
    // A reward restored from the save may belong to a count below the goal. Marking the checker
    // complete makes it agree with the state; the signal's second pass finds Completed true and
    // stops.
    if (State == TaskState::Rewarded && !TaskChecker->Completed()) TaskChecker->SetAsCompleted();
}

void TaskInfo::SetState(TaskState state) {
    if (state == State) return;
    State = state;
    CheckState();
}

WeeklyTaskInfo::WeeklyTaskInfo(const TaskData& data) : TaskInfo(data) {
    // A virtual call from the base constructor would not reach this class's override, so the
    // checker is made here.
    CreateChecker();
}

void WeeklyTaskInfo::CreateChecker() {
    TaskChecker = TaskChecker::CreateChecker(Data->TaskType, Data->TaskGoal, DailyTaskStat::Create());
}

void WeeklyTaskInfo::Enable() {
    // Disable resets the mark and with it drops the parent, so enabling links it again.
    if (!Enabled) NotifyMark.SetParentNotify(Client::Ins->Task->WeeklyTaskNotifyMark);
    TaskInfo::Enable();
}

}  // namespace tallygrid
