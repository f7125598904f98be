#pragma once

#include <string>

#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

class ActivityPictureCell;
class Text;

// Asks before a finished picture is played again from the start, and takes the price.
//
// Handler: OnBtnReplayConfirmClick.
class PictureActivityReplayDialog : public SingleUiBehaviour<PictureActivityReplayDialog> {
public:
    static constexpr int ReplayCoins = 680;

    static void Show(ActivityPictureCell& activityPictureCell, const std::string& tipStr);

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;

private:
    void OnBtnReplayConfirmClick();

    Ref<Text> tipText;
    Ref<ActivityPictureCell> activityPictureCell;
};

}  // namespace tallygrid
