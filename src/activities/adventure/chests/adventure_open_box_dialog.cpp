/*
 * Shows how long one chest still has to wait and offers a key or a rewarded video to cut that
 * short. The time is worked out afresh from the chest at each refresh of the chest row, not
 * counted down here. A key leads straight on to the reward dialog, while a video changes the chest
 * alone and shows at a later refresh.
 */
#include "activities/adventure/chests/adventure_open_box_dialog.h"

#include "activities/adventure/chests/adventure_box_reward_dialog.h"
#include "activities/adventure/chests/box_controller.h"
#include "activities/adventure/chests/chest_picture.h"
#include "activities/adventure/shop/activity_adventure_shop_dialog.h"
#include "client/core/client.h"
#include "client/startup/mod_menu.h"
#include "engine/animation/tween.h"
#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "game/items/bag_module.h"
#include "game/progress/game_module.h"
#include "game/time/s_utility.h"
#include "screens/shop/rewarded_video.h"
#include "screens/widgets/common_tip.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {
namespace {

// At 600 seconds a video, three are enough for any wait at which the button shows.
constexpr float VideoOfferedBelowSeconds = 1800;
constexpr float SecondsPerVideo = 600;
constexpr float HintFadeSeconds = 0.6f;

}  // namespace

void AdventureOpenBoxDialog::Show(int boxIndex) {
    ModMenu::Ins()->Overlay({"UI/BlackBg", "UI/AdventureOpenBoxDialog"}, {boxIndex});
}

void AdventureOpenBoxDialog::Bind(Binder& bind) {
    bind.Field("img_Box", img_Box);
    bind.Field("txt_Time", txt_Time);
    bind.Field("obj_AdsButton", obj_AdsButton);
    bind.Field("KeyGuide_Text", KeyGuide_Text);
    bind.Field("KeyGuide_Finger", KeyGuide_Finger);
    bind.Handler("OnBtnUseKeyClick", &AdventureOpenBoxDialog::OnBtnUseKeyClick);
    bind.Handler("OnBtnAdsClick", &AdventureOpenBoxDialog::OnBtnAdsClick);
}

void AdventureOpenBoxDialog::OnUIShow(const Args& args) {
    ChestDialog::OnUIShow(args);
    img_Box->SetSprite(ChestPicture(Chest().BoxID));
    // The first drawing must not close a dialog that is just being shown; the later refreshes may.
    RefreshLeftTime(false);
    BoxController::EventOnRefreshLeftTime.Register(this, [this] { RefreshLeftTime(true); });
    ShowKeyHintIfDue();
}

void AdventureOpenBoxDialog::OnUIClose() {
    // The handler captures this dialog, so it must not outlast the showing that registered it.
    BoxController::EventOnRefreshLeftTime.RemoveOwnedBy(this);
}

void AdventureOpenBoxDialog::ShowKeyHintIfDue() {
    int& guideState = Client::Ins->Game->AdventureKeyGuideState;
    // BoxController sets the state to 1 when a slot is tapped during the key guide. Moving it on
    // to 2 here keeps the hint from coming back the next time the dialog opens.
    if (guideState != 1) return;
    guideState = 2;
    KeyGuide_Text->Object().SetActive(true);
    tween::Fade(KeyGuide_Text, 1, HintFadeSeconds).From(0);
    KeyGuide_Finger->SetActive(true);
}

void AdventureOpenBoxDialog::RefreshLeftTime(bool checkClose) {
    const float left = Chest().GetLeftTime(Client::Ins->Game->NetworkCurrentTime);
    txt_Time->SetText(SUtility::Kit_NumToTime(left));
    obj_AdsButton->SetActive(left < VideoOfferedBelowSeconds);
    // Only a time below zero closes the dialog; at exactly 0 it stays until a later refresh.
    if (left >= 0 || !checkClose) return;
    txt_Time->Object().SetActive(false);
    Dialog::Of(this).Close();
}

void AdventureOpenBoxDialog::OnBtnUseKeyClick() {
    // Closes on both paths, so the shop, like the reward dialog, does not open on top of this one.
    Dialog::Of(this).CloseNow();
    if (!Client::Ins->Bag->AcquireItemInfo(ItemType::Key_AdventureBox)->ChangeAmount(-1, false)) {
        ActivityAdventureShopDialog::show();
        CommonTip::Show(LocalizedUtil::T(LString::AdventureOpenBoxDialog_Key_Not_Enough));
        return;
    }
    Chest().KeyClearOpenTime();
    // The row may not exist. If it does, the slot turns ready now instead of at the next regular
    // refresh.
    if (const Ref<BoxController> row = BoxController::Ins()) {
        row->RefreshBoxLeftTime(Client::Ins->Game->NetworkCurrentTime);
    }
    // The key is already spent, and the row redraws its key count on this event.
    GameModule::EventOnRefreshKey.Trigger();
    AdventureBoxRewardDialog::Show(BoxIndex());
}

void AdventureOpenBoxDialog::OnBtnAdsClick() {
    const RewardedVideo video{.Scenes = "AdventureBox",
                              .Click = &StatEvent::Ad_Reward_CD_Click,
                              .Finish = &StatEvent::Ad_Reward_CD_Finish};
    video.ReportClick();
    // Holds the serial, not the dialog or a pointer to the chest: by the time the video ends the
    // dialog may be closed and the chest moved or gone. A chest that is gone gets nothing.
    video.Play([serial = Chest().Serial] {
        if (AdventureBox* chest = Client::Ins->Game->FindAdventureBox(serial))
            chest->SpeedUp(SecondsPerVideo);
    });
}

}  // namespace tallygrid
