/*
 * Shows one of three hint messages, chosen by mode, and runs the stored actions when a button is
 * pressed. Each button decides which actions run and in what order, and RunOnce empties an action
 * as it runs it.
 */
#include "puzzle/tutorial/hint_dialog.h"

#include <array>
#include <memory>
#include <utility>

#include "client/core/client.h"
#include "client/startup/mod_menu.h"
#include "engine/templates/binder.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "game/progress/game_module.h"
#include "screens/settings/set_dialog.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {
namespace {

// By mode.
constexpr std::array MainTexts{LString::Tips_Start_Hint_Close, LString::Tips_Start_Hint_Open,
                               LString::Tips_Start_Hint};

// The action is emptied before it runs, so one that stores a new action in the same place does not
// have it wiped afterwards.
void RunOnce(HintDialog::Action& action) {
    if (action) std::exchange(action, nullptr)();
}

}  // namespace

void HintDialog::Show(int index) {
    ModMenu::Ins()->Overlay({"UI/BlackBg", "UI/HintDialog"}, {index});
}

void HintDialog::Bind(Binder& bind) {
    bind.Field("HintClose", hintClose);
    bind.Field("HintOpen", hintOpen);
    bind.Field("Btn_Know", btn_Know);
    bind.Field("$Txt_Hint_Info", Txt_Hint_Info);
    bind.Field("Txt_Hint_Msg", Txt_Hint_Msg);
    bind.Handler("CommonCloseClick", &HintDialog::CommonCloseClick);
    bind.Handler("TryAgainClick", &HintDialog::CommonCloseClick);
    bind.Handler("GoCloseClick", &HintDialog::GoCloseClick);
    bind.Handler("GoOpenClick", &HintDialog::GoOpenClick);
    bind.Handler("KnowClick", &HintDialog::KnowClick);
}

void HintDialog::OnUIShow(const Args& args) {
    SingleUiBehaviour::OnUIShow(args);
    const int mode = args.Get<int>(0);
    // The mode indexes MainTexts, so any other number leaves the dialog as it is.
    if (mode < OfferOff || mode > Notice) return;
    Txt_Hint_Info->SetText(LocalizedUtil::T(MainTexts[mode]));
    hintClose->SetActive(mode == OfferOff);
    hintOpen->SetActive(mode == OfferOn);
    Txt_Hint_Msg->SetActive(mode == OfferOn);
    btn_Know->SetActive(mode == Notice);
}

void HintDialog::CommonCloseClick() {
    Dialog::Of(this).CloseNow();
    RunOnce(callBack);
}

// The settings outlive this dialog, so they are given the actions themselves.
void HintDialog::GoCloseClick() {
    Dialog::Of(this).CloseNow();
    SetDialog::Show(false, true);
    // Shared by the two callbacks below: whichever runs first empties it. If GoCloseCallBack has
    // run, the later callBack finds nothing here and goes straight to its own last action.
    const auto followed = std::make_shared<Action>(std::exchange(guideCallBack, nullptr));
    SetDialog::GoCloseCallBack = [followed, switchedOff = std::exchange(guideBack, nullptr)]() mutable {
        RunOnce(switchedOff);
        RunOnce(*followed);
    };
    SetDialog::callBack = [followed, last = std::exchange(callBack, nullptr)]() mutable {
        RunOnce(*followed);
        RunOnce(last);
    };
}

// Hints are switched on before any action runs, and guideCallBack runs while the dialog is still
// open.
void HintDialog::GoOpenClick() {
    Client::Ins->Game->ChangeIsHintX(true);
    RunOnce(guideCallBack);
    CommonCloseClick();
}

// Here the dialog closes first, so both actions run after it.
void HintDialog::KnowClick() {
    Dialog::Of(this).CloseNow();
    Client::Ins->Game->ChangeIsHintX(true);
    RunOnce(guideCallBack);
    RunOnce(callBack);
}

}  // namespace tallygrid
