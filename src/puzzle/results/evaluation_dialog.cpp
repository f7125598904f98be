/*
 * Shows a star rating and sorts the answer into good or bad. The chosen star lives in the static
 * starNum, from which OnUIShow redraws the row; confirming reports the answer, while the later
 * button just closes the dialog.
 */
#include "puzzle/results/evaluation_dialog.h"

#include "client/analytics/stat_event.h"
#include "client/core/client.h"
#include "client/native/native_module.h"
#include "client/startup/mod_menu.h"
#include "engine/templates/binder.h"
#include "game/progress/game_module.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {
namespace {

// Counted from 0: star index 4 is good and 3 is not.
constexpr int LowestGoodStar = 4;

}  // namespace

void EvaluationDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/BlackBg", "UI/EvaluationDialog"});
}

void EvaluationDialog::Bind(Binder& bind) {
    bind.Field("stars", stars);
    bind.Value("sprStarOn", sprStarOn);
    bind.Value("sprStarOff", sprStarOff);
    bind.Handler("OnStarClick", &EvaluationDialog::OnStarClick);
    bind.Handler("OnBtnLikeClick", &EvaluationDialog::OnBtnLikeClick);
    bind.Handler("OnBtnLaterClick", &EvaluationDialog::OnBtnLaterClick);
}

void EvaluationDialog::OnUIShow(const Args&) {
    OnStarClick(starNum);
}

void EvaluationDialog::OnStarClick(int num) {
    starNum = num;
    // A `num` of 2 lights stars 0, 1 and 2. One past the last star lights the whole row.
    for (int i = 0; i < std::ssize(stars); ++i) stars[i]->SetSprite(i <= num ? sprStarOn : sprStarOff);
}

void EvaluationDialog::OnBtnLikeClick() {
    // Set for a bad rating too, which keeps PromptForRating from asking again.
    Client::Ins->Game->IsAlreadyPraise = true;
    const bool isGood = starNum >= LowestGoodStar;
    if (isGood) {
        StatEvent::Rate_Game_Good.Trigger("RateGameGood", 1);
    } else {
        StatEvent::Rate_Game_Bad.Trigger("RateGameBad", 1);
    }
    Dialog::Of(this).CloseNow();
    if (isGood) Client::Ins->Native->Review();
}

void EvaluationDialog::OnBtnLaterClick() {
    Dialog::Of(this).CloseNow();
}

}  // namespace tallygrid
