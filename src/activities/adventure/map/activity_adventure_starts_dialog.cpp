/*
 * Both buttons go through StartSeason, which starts the season, sets off the reveal when the
 * activity page is already showing, and saves. After that the check button closes the notice at
 * once and changes the page, while the close button raises the hint bubble and plays a roll-up
 * before the notice goes.
 */
#include "activities/adventure/map/activity_adventure_starts_dialog.h"

#include "client/core/client.h"
#include "client/startup/mod_menu.h"
#include "engine/animation/tween.h"
#include "engine/animation/tweener.h"
#include "engine/templates/binder.h"
#include "game/progress/game_module.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {
namespace {

constexpr Vec2 RolledUpSize{1000, 160};
constexpr float RollSeconds = 0.3f;
constexpr float ShrinkSeconds = 0.3f;

// The season starts before the event, so that its listeners find it running, and the save comes
// last.
void StartSeason(GameModule& game) {
    game.ActivityAdventureStart();
    // No change of page will set off the reveal for a player who is looking at the map already.
    if (game.CurrentMenuType == MenuType::Activity) GameModule::EventOnUnlockAdventure.Trigger();
    Client::Ins->Save();
}

}  // namespace

void ActivityAdventureStartsDialog::Show() {
    if (!Ins()) ModMenu::Ins()->Overlay({"UI/BlackBg", "UI/ActivityAdventureStartsDialog"});
}

void ActivityAdventureStartsDialog::Bind(Binder& bind) {
    bind.Field("Content", Content);
    bind.Field("Mask", Mask);
    bind.Handler("OnClickCheck", &ActivityAdventureStartsDialog::OnClickCheck);
    bind.Handler("OnClickClose", &ActivityAdventureStartsDialog::OnClickClose);
}

void ActivityAdventureStartsDialog::OnUIShow(const Args& args) {
    SingleUiBehaviour::OnUIShow(args);
    PlayOpenScrollAnim();
}

void ActivityAdventureStartsDialog::PlayOpenScrollAnim() {
    Mask->Require<Tweener>().Restart();
}

void ActivityAdventureStartsDialog::OnClickCheck() {
    StartSeason(*Client::Ins->Game);
    Dialog::Of(this).CloseNow();
    GameModule::EventOnChangeMainBoardPage.Trigger(static_cast<int>(MenuType::Activity));
}

void ActivityAdventureStartsDialog::OnClickClose() {
    // A tap that BeginClosing refuses ends here, so it neither starts the season again nor replays
    // the roll-up.
    if (!Dialog::Of(this).BeginClosing()) return;
    GameModule& game = *Client::Ins->Game;
    StartSeason(game);
    game.IsShowNewActivityHintBubble = true;
    GameModule::EventOnRefreshNewActivityHintBubble.Trigger();

    // The unrolling may still be running, and it would work on the mask against the roll-up.
    Mask->Require<Tweener>().Pause();
    // The steps run in turn, so the notice closes after 0.3 + 0.3 = 0.6 seconds.
    tween::Sequence(this)
        .Append(tween::SizeDelta(Mask, RolledUpSize, RollSeconds))
        .Append(tween::Scale(Content, 0, ShrinkSeconds))
        .OnComplete([this] { Dialog::Of(this).CloseNow(); });
}

}  // namespace tallygrid
