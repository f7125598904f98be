/*
 * Shows the sign-in cycle, pays today's reward and then hands control to the adventure season's
 * check. Opening brings the sign-in state up to date before anything is drawn from it. Both ways
 * out, taking the reward or closing, end in the same follow-up, which also runs directly when
 * there is nothing to sign for.
 */
#include "screens/tasks/daily_sign_dialog.h"

#include "client/core/client.h"
#include "client/core/utility.h"
#include "client/startup/mod_menu.h"
#include "engine/animation/tween.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "game/progress/game_module.h"
#include "game/signin/daily_sign_module.h"
#include "screens/tasks/sign_item.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {
namespace {

constexpr float BackdropSeconds = 0.2f;
// The panel passes this scale on its way in and on its way out.
constexpr float Overshoot = 1.1f;
// Travel and settling add up to 0.2 seconds, the backdrop's own time, so panel and backdrop finish
// together.
constexpr float TravelSeconds = 0.15f;
constexpr float SettleSeconds = 0.05f;

}  // namespace

void DailySignDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/DailySignDialog"});
}

void DailySignDialog::ShowOrCheckSeason() {
    if (Client::Ins->Sign->IsCanSign()) {
        Show();
    } else {
        DoAfterClose();
    }
}

void DailySignDialog::Bind(Binder& bind) {
    bind.Field("BG_Mask", BG_Mask);
    bind.Field("BG", BG);
    bind.Field("signItems", signItems);
    bind.Field("text_DayCount", text_DayCount);
    bind.Field("Btn_GetReward", Btn_GetReward);
    bind.Field("Btn_Close", Btn_Close);
    bind.Handler("OnBtnGetRewardClick", &DailySignDialog::OnBtnGetRewardClick);
    bind.Handler("OnBtnCloseClick", &DailySignDialog::OnBtnCloseClick);
}

void DailySignDialog::OnUIShow(const Args& args) {
    SingleUiBehaviour::OnUIShow(args);
    DailySignModule& sign = *Client::Ins->Sign;
    // Must come before the reads of IsCanSign below, so that the buttons and the days show the
    // state it leaves.
    sign.CheckSign();
    // Just one of the two buttons is visible: while a reward is due, the player can't use the
    // close button.
    Btn_GetReward->SetActive(sign.IsCanSign());
    Btn_Close->SetActive(!sign.IsCanSign());
    PlayOpening();
    ShowDays(sign.IsCanSign());
    Utility::Ads_ShowBanner();
}

void DailySignDialog::PlayOpening() {
    // The fade ends at the alpha the mask has at this moment, so the layout decides how dark the
    // backdrop gets.
    tween::Fade(BG_Mask, BG_Mask->Alpha(), BackdropSeconds).From(0);
    BG->SetScale(0);
    tween::Sequence(BG)
        .Append(tween::Scale(BG, Overshoot, TravelSeconds))
        .Append(tween::Scale(BG, 1, SettleSeconds));
}

void DailySignDialog::ShowDays(bool isTodayOpen) {
    const int daysTaken = Client::Ins->Sign->DayNum;
    // Days count from 1 and wrap at the end of the cycle: with six of seven days taken and the
    // seventh open, (6 + 1) % 7 + 1 gives day 1.
    const int tomorrow = (daysTaken + 1) % DailySignModule::CycleDays + 1;
    text_DayCount->SetText(LocalizedUtil::T(LString::UI_DAYILYSIGN_TOMMOROW_TEXT, tomorrow));
    for (int i = 0; i < DailySignModule::CycleDays; ++i) {
        // SetData has to precede SetToday, because it hides the highlight of today. The list needs
        // an item for each day of the cycle, or at() throws.
        signItems.at(i)->SetData(*DailySignModule::GetDayReward(i + 1));
        // The index starts at 0 and the days at 1, so the number of days taken is also the index
        // of the next one.
        signItems.at(i)->SetToday(isTodayOpen && i == daysTaken);
    }
}

// The client owns the closing, so the day is paid even when something else closes the dialog meanwhile.
void DailySignDialog::OnBtnGetRewardClick() {
    const Ref<Dialog> dialog = Dialog::Of(this);
    // A closing that is refused ends the click here, before the reward is scheduled.
    if (!dialog->BeginClosing()) return;
    // The opening may still be running, and its tweens would pull the same alpha and scale the
    // other way.
    tween::Kill(BG_Mask);
    tween::Kill(BG);
    tween::Fade(BG_Mask, 0, BackdropSeconds);
    tween::Sequence(BG)
        .Append(tween::Scale(BG, Overshoot, SettleSeconds))
        .Append(tween::Scale(BG, 0, TravelSeconds));
    tween::After(Client::Ins, SettleSeconds + TravelSeconds, [dialog] {
        // The dialog may be gone by now; the signing and the follow-up go ahead regardless.
        if (dialog) dialog->CloseNow();
        Client::Ins->Sign->Sign(false);
        DoAfterClose();
    });
}

void DailySignDialog::OnBtnCloseClick() {
    Dialog::Of(this).CloseNow();
    DoAfterClose();
}

void DailySignDialog::DoAfterClose() {
    Client::Ins->Game->CheckActivityAdventureStatus();
    Client::Ins->Game->DoAfterCheckActivityAdventureStatus();
}

}  // namespace tallygrid
