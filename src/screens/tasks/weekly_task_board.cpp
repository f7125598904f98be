/*
 * Fills the weekly task list, keeps its countdown current and switches between the VIP and the
 * non-VIP look. Events for a changed list or VIP status rerun the same methods that set up the
 * page at the start, while the countdown is polled on each update.
 */
#include "screens/tasks/weekly_task_board.h"

#include "client/core/client.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "engine/widgets/list_view.h"
#include "game/player/player_module.h"
#include "game/progress/game_events.h"
#include "game/tasks/task_module.h"
#include "screens/widgets/countdown_text.h"

namespace tallygrid {

void WeeklyTaskBoard::Bind(Binder& bind) {
    bind.Field("WeeklyScroller", WeeklyScroller);
    bind.Field("TxtTaskCountDownTime", TxtTaskCountDownTime);
    bind.Field("ObjVip", ObjVip);
    bind.Field("ObjNotVip", ObjNotVip);
}

void WeeklyTaskBoard::OnStart() {
    GameEvents::EventOnRefreshWeeklyTaskList.Register(this, &WeeklyTaskBoard::InitWeeklyTaskListView);
    GameEvents::EventOnChangeVip.Register(this, &WeeklyTaskBoard::ChangeVip);
    InitWeeklyTaskListView();
    InitVip();
}

void WeeklyTaskBoard::OnUpdate() {
    if (!Client::IsInited()) return;
    const std::int64_t leftTime = Client::Ins->Task->WeeklyTaskLeftTime;
    // The exchange stores the new time and yields the old one, so the text is rewritten only when
    // the value changes. A time of zero or less stops before that and leaves the last text
    // standing.
    if (leftTime <= 0 || std::exchange(_shownLeftTime, leftTime) == leftTime) return;
    UpdateTime(leftTime, *TxtTaskCountDownTime);
}

void WeeklyTaskBoard::UpdateTime(std::int64_t time, Text& txt) {
    txt.SetText(CountdownText(time));
}

void WeeklyTaskBoard::InitWeeklyTaskListView() {
    std::vector<TaskInfo*> tasks = Client::Ins->Task->GetDisplayTask();
    // Tasks whose rewards have been taken go to the end of the list.
    for (TaskInfo* rewarded : Client::Ins->Task->GetRewardedTask()) tasks.push_back(rewarded);
    WeeklyScroller->SetItems(std::move(tasks));
}

void WeeklyTaskBoard::InitVip() {
    ObjVip->SetActive(Client::Ins->Player->IsVip);
    ObjNotVip->SetActive(!Client::Ins->Player->IsVip);
    // The rows depend on the VIP status too, in the caption of their reward marks, so they are
    // redrawn with it.
    WeeklyScroller->Refresh();
}

}  // namespace tallygrid
