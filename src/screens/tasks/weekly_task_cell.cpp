/*
 * Shows one weekly task and lets the player take its rewards. UpdateCell stores the task, which
 * the other methods rely on, then writes the fixed parts and the changing ones. A click on any of
 * the three boxes takes one path, which redraws the row, and then gives a hint, blinks, opens the
 * VIP offer or takes the reward.
 */
#include "screens/tasks/weekly_task_cell.h"

#include "client/core/client.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "engine/widgets/slider.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "game/player/player_module.h"
#include "game/tasks/task_data.h"
#include "game/tasks/task_info.h"
#include "screens/shop/vip_dialog.h"
#include "screens/widgets/common_tip.h"

namespace tallygrid {

void WeeklyTaskCell::UpdateCell(int, TaskInfo* const& task) {
    _info = task;
    InitInfo();
    UpdateInfo();
}

void WeeklyTaskCell::Bind(Binder& bind) {
    bind.Field("ObjFree", ObjFree);
    bind.Field("ObjVip", ObjVip);
    bind.Field("ObjOnlyVip", ObjOnlyVip);
    bind.Field("Slider", _slider);
    bind.Field("TxtTitle", TxtTitle);
    bind.Field("TxtProgress", TxtProgress);
    bind.Field("ObjBlack", ObjBlack);
    bind.Handler("OnClickFree", &WeeklyTaskCell::OnClickFree);
    bind.Handler("OnClickVip", &WeeklyTaskCell::OnClickVip);
    bind.Handler("OnClickOnlyVip", &WeeklyTaskCell::OnClickOnlyVip);
}

// Writes what depends on the task alone. A VIP-only task shows the single box, and other tasks
// show the free and the VIP box side by side.
void WeeklyTaskCell::InitInfo() {
    const TaskData& data = *_info->Data;
    const bool isVipOnly = data.RewardType == RewardType::VIP;
    TxtTitle->SetText(data.Title);
    ObjFree->Object().SetActive(!isVipOnly);
    ObjVip->Object().SetActive(!isVipOnly);
    ObjOnlyVip->Object().SetActive(isVipOnly);
    ObjFree->ShowReward(data.RewardNormal);
    ObjVip->ShowReward(data.RewardVip);
    ObjOnlyVip->ShowReward(data.RewardNormal);
}

void WeeklyTaskCell::UpdateInfo() {
    // The cast keeps the fraction, so 3 of 4 gives 0.75 and not 0, and a goal of 0 is divided as
    // 1.
    _slider->SetValue(static_cast<float>(_info->Progress()) / std::max(_info->Goal(), 1));
    TxtProgress->SetText(_info->ProgressStr());
    // Passing false leaves the task's own state to decide, so the cover shows until the task is
    // completed.
    ObjBlack->SetActive(StateOfReward(false) == TaskRewardBox::State::Waiting);

    const std::string vipTip =
        LocalizedUtil::T(Client::Ins->Player->IsVip ? LString::UI_WEEKLYTASK_TXT_GETREWARD
                                                    : LString::UI_WEEKLYTASK_TXT_ACTIVEVIP);
    ObjVip->SetTipText(vipTip);
    ObjOnlyVip->SetTipText(vipTip);
    ObjFree->SetState(StateOfReward(_info->IsRewardNormalGet));
    ObjVip->SetState(StateOfReward(_info->IsRewardVipGet));
    // The only reward of such a task needs no flag of its own: it counts as taken once the whole
    // task is Rewarded.
    ObjOnlyVip->SetState(StateOfReward(false));
}

// The task's state outranks the flag, which matters only while the task is Completed. If just the
// free reward has been taken by then, the free box is Taken and the VIP box still Ready.
TaskRewardBox::State WeeklyTaskCell::StateOfReward(bool isTaken) const {
    using State = TaskRewardBox::State;
    if (_info->State == TaskState::Rewarded) return State::Taken;
    if (_info->State != TaskState::Completed) return State::Waiting;
    return isTaken ? State::Taken : State::Ready;
}

void WeeklyTaskCell::OnClickFree() {
    OnBoxClick(*ObjFree);
}

void WeeklyTaskCell::OnClickVip() {
    OnBoxClick(*ObjVip);
}

void WeeklyTaskCell::OnClickOnlyVip() {
    OnBoxClick(*ObjOnlyVip);
}

void WeeklyTaskCell::OnBoxClick(TaskRewardBox& box) {
    // The task may have moved on since the row was drawn.
    UpdateInfo();
    // Redrawing first makes the state of the box match the task before it is read below. A box
    // that waits although the task is not Doing ignores the click.
    if (_info->State == TaskState::Doing) {
        CommonTip::Show(LocalizedUtil::T(LString::UI_WEEKLYTASK_UNCOMPLETE_TIP));
        ProgressTxtSplash();
    } else if (box.GetState() == TaskRewardBox::State::Taken) {
        box.Splash();
    } else if (box.GetState() == TaskRewardBox::State::Ready) {
        TakeReward(box);
    }
}

void WeeklyTaskCell::ProgressTxtSplash() {
    Flash(TxtProgress->Object().Require<CanvasGroup>());
}

// The single reward of a VIP's task is held as its normal one.
void WeeklyTaskCell::TakeReward(const TaskRewardBox& box) {
    // Boxes are told apart by address. Both VIP boxes lead a player without VIP to the offer, and
    // the reward stays untaken.
    if (&box != ObjFree.Get() && !Client::Ins->Player->IsVip) {
        VipDialog::Show();
        return;
    }
    // True asks for the VIP reward, which only the box beside the free one holds; the VIP-only box
    // passes false.
    _info->GetReward(&box == ObjVip.Get());
    UpdateInfo();
}

}  // namespace tallygrid
