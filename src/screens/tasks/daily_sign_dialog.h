#pragma once

#include <vector>

#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

class Image;
class SignItem;
class Text;

// The seven days of the sign-in cycle, and the button that takes today's reward. The adventure season's
// check, which waits for this dialog, runs when it has closed.
class DailySignDialog : public SingleUiBehaviour<DailySignDialog> {
public:
    static void Show();
    // What greets the player at home: this dialog while today's reward is due, and otherwise the season's
    // check.
    static void ShowOrCheckSeason();

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;

private:
    void PlayOpening();
    void ShowDays(bool isTodayOpen);

    void OnBtnGetRewardClick();
    void OnBtnCloseClick();
    static void DoAfterClose();

    Ref<Image> BG_Mask;
    Ref<SceneObject> BG;
    std::vector<Ref<SignItem>> signItems;
    Ref<Text> text_DayCount;
    Ref<SceneObject> Btn_GetReward;
    Ref<SceneObject> Btn_Close;
};

}  // namespace tallygrid
