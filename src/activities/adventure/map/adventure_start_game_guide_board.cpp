/*
 * Picks the one guide step that fits a full chest row, shows its text and has the activity board
 * point out the slot. When the completion event arrives, the step is added to the game's progress
 * list and the guide closes, so DueStep passes over it from then on.
 */
#include "activities/adventure/map/adventure_start_game_guide_board.h"

#include "activities/adventure/map/chest_guide.h"
#include "activities/hub/activity_board.h"
#include "client/core/client.h"
#include "client/startup/mod_menu.h"
#include "engine/templates/binder.h"
#include "framework/localization/localized_util.h"
#include "game/player/player_module.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {
namespace {

// These numbers are stored in the progress list and end the keys of the guide texts, so their
// values must not shift.
enum Step { NoStep, OpenReadyChest, HurryChest, UnlockVipSlot };

// The hand is turned to come down from the upper right, and its tip rests a little above the slot's middle:
// the countdown along the slot's foot stays in sight.
constexpr float HandTurn = 90;
constexpr Vec2 FingerShift{0, 10};

// A free slot rules out every step. Otherwise an opened chest comes first, until that step is
// done. After it, a VIP whose slot is still locked gets UnlockVipSlot and everyone else
// HurryChest. If that step is done too, none is due, even though the slots are full.
Step DueStep() {
    const GameModule& game = *Client::Ins->Game;
    if (game.HasAdventureBoxPlace()) return NoStep;
    const auto isDone = [&](Step step) {
        return std::ranges::count(game.AdventureStartsGuideProgress, step) > 0;
    };

    // An open time of exactly 0 marks a chest that is ready.
    const bool hasOpenedChest = std::ranges::count(game.AdventureBoxList, 0.f, &AdventureBox::OpenTime) > 0;
    if (hasOpenedChest && !isDone(OpenReadyChest)) return OpenReadyChest;
    const Step step = Client::Ins->Player->IsVip && !game.IsVipGirdUnlock ? UnlockVipSlot : HurryChest;
    return isDone(step) ? NoStep : step;
}

}  // namespace

bool AdventureStartGameGuideBoard::IsDue() {
    return DueStep() != NoStep;
}

void AdventureStartGameGuideBoard::show(ActivityBoard& board) {
    if (IsDue()) ModMenu::Ins()->Overlay({"UI/AdventureStartGameGuideBoard"}, {Ref<ActivityBoard>(board)});
}

void AdventureStartGameGuideBoard::Bind(Binder& bind) {
    bind.Field("GuideText", text_GuideTop);
}

void AdventureStartGameGuideBoard::OnUIShow(const Args& args) {
    _activityBoard = args.Get<Ref<ActivityBoard>>(0);
    ShowGuideTip();
    GameModule::EventOnCompleteAdventureStartGameGuide.Register(
        this, &AdventureStartGameGuideBoard::OnCompleteAdventureStartGameGuide);
}

void AdventureStartGameGuideBoard::ShowGuideTip() {
    guideProgress = DueStep();
    text_GuideTop->SetText(
        LocalizedUtil::T("AdventureStartGameGuideBoard_TopGuide_TextBackground_TextIntroduction_" +
                         std::to_string(guideProgress)));
    // Each call hands this guide to the board, and FrameSlot takes the slot to frame. The last
    // case serves both a ready chest and the waiting chest of a player who is no VIP.
    if (guideProgress == UnlockVipSlot) {
        _activityBoard->OnUnlockSeatTip(*this);
    } else if (guideProgress == HurryChest && Client::Ins->Player->IsVip) {
        _activityBoard->OnOpenLockedVipBoxTip(*this);
    } else {
        _activityBoard->OnOpenLockedBoxTip(*this);
    }
}

void AdventureStartGameGuideBoard::FrameSlot(SceneObject& slot) {
    Object().Find("GuideFinger")->SetRotation(HandTurn);
    Object().Require<ChestGuide>().PointAt(slot, slot, FingerShift);
}

void AdventureStartGameGuideBoard::OnCompleteAdventureStartGameGuide() {
    if (guideProgress == NoStep) return;
    // The exchange clears the step while storing it, so a repeated event stops at the check above
    // and the list gets no duplicate.
    Client::Ins->Game->AdventureStartsGuideProgress.push_back(std::exchange(guideProgress, NoStep));
    Dialog::Of(this).CloseNow();
}

}  // namespace tallygrid
