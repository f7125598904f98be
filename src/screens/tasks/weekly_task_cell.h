#pragma once

#include "engine/widgets/list_view.h"
#include "screens/tasks/task_reward_box.h"

namespace tallygrid {

class Slider;
class TaskInfo;

// One task of the weekly list, with its progress and either a free and a VIP reward, or one for VIPs alone.
class WeeklyTaskCell : public Component, public CellView<TaskInfo*> {
public:
    void UpdateCell(int index, TaskInfo* const& task) override;
    void Bind(Binder& bind) override;

private:
    void InitInfo();
    void UpdateInfo();
    TaskRewardBox::State StateOfReward(bool isTaken) const;

    void OnClickFree();
    void OnClickVip();
    void OnClickOnlyVip();
    void OnBoxClick(TaskRewardBox& box);
    void TakeReward(const TaskRewardBox& box);

    // These blink the progress, or the mark of a reward that is taken.
    void ProgressTxtSplash();
    void ObjGetFreeSplash() { ObjFree->Splash(); }
    void ObjGetVipSplash() { ObjVip->Splash(); }
    void ObjGetOnlyVipSplash() { ObjOnlyVip->Splash(); }

    Ref<TaskRewardBox> ObjFree;
    Ref<TaskRewardBox> ObjVip;
    Ref<TaskRewardBox> ObjOnlyVip;
    Ref<Slider> _slider;
    Ref<Text> TxtTitle;
    Ref<Text> TxtProgress;
    Ref<SceneObject> ObjBlack;
    Ref<TaskInfo> _info;
};

}  // namespace tallygrid
