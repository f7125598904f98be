/*
 * Carries the page and its question to the dialog through the overlay's arguments, and resets the
 * picture after payment.
 */
#include "activities/picture/picture_activity_replay_dialog.h"

#include "activities/picture/activity_picture_cell.h"
#include "client/startup/mod_menu.h"
#include "engine/templates/binder.h"
#include "screens/shop/charge.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {

void PictureActivityReplayDialog::Show(ActivityPictureCell& activityPictureCell, const std::string& tipStr) {
    // The order of these arguments is fixed by OnUIShow, which reads the page at 0 and the text at
    // 1.
    ModMenu::Ins()->Overlay({"UI/PictureActivityReplayDialog"},
                            {Ref<ActivityPictureCell>(activityPictureCell), tipStr});
}

void PictureActivityReplayDialog::Bind(Binder& bind) {
    bind.Field("tipText", tipText);
    bind.Handler("OnBtnReplayConfirmClick", &PictureActivityReplayDialog::OnBtnReplayConfirmClick);
}

void PictureActivityReplayDialog::OnUIShow(const Args& args) {
    SingleUiBehaviour::OnUIShow(args);
    activityPictureCell = args.Get<Ref<ActivityPictureCell>>(0);
    tipText->SetText(args.Get<std::string>(1));
}

void PictureActivityReplayDialog::OnBtnReplayConfirmClick() {
    // If the coins cannot be taken, the dialog stays open and the picture keeps its state.
    // Otherwise the reset comes before the closing.
    if (!charge::Coins(ReplayCoins)) return;
    activityPictureCell->ReplayPicture();
    Dialog::Of(this).Close();
}

}  // namespace tallygrid
