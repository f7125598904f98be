#include "client/core/client.h"
#include "engine/templates/template.h"
#include "framework/ui/ui_mod.h"
#include "game/progress/game_module.h"
#include "screens/home/select_scroller_page.h"
#include "screens/jigsaw/jigsaw_cell.h"
#include "screens/jigsaw/jigsaw_piece_in_board_icon_info.h"

namespace tallygrid {
namespace {

constexpr int GuidedJigsaw = 1;
constexpr float FadeSeconds = 0.1f;
constexpr float MoveSeconds = 1.5f;
// The hand is out of sight between its rounds, and the page is still.
constexpr float PauseSeconds = 2;
// New looks a second of the hand: enough to follow its way from the tray, each on a tick at which a hopping
// bubble would move too.
constexpr float GuideRate = 5;
// In world units.
constexpr Vec2 StartOffset{5, 5};

bool IsGuideInSight(int jigsawID) {
    return jigsawID == GuidedJigsaw &&
           SelectScrollerPage::Ins()->CurPage() == static_cast<int>(MenuType::Jigsaw);
}

}  // namespace

// A finger shows the way of the very first piece from the tray to its slot, again and again.
void JigsawCell::JigsawGuide() {
    GameModule& game = *Client::Ins->Game;
    if (game.IsJigsawGuidePlaying || !game.JigsawGuide || !IsGuideInSight(_data->ID)) return;
    if (Info().PuzzlePieceInfos.IsEmpty()) return;
    const JigSawPieceInfo& target = *Info().PuzzlePieceInfos.Values().front();
    const JigsawPieceInBoardIconInfo* slot = SlotAt(target.PosCorrect);
    if (!slot) return;
    game.IsJigsawGuidePlaying = true;

    const Vec2 slotTop = slot->Object().ToScreen(slot->Object().LocalRect().At({0.5f, 1}));
    goEffect = UIMod<>::GetTemplate("Effect/EffectFinger")->Instantiate(&Object());
    // Under the copy of a dragged piece, which would otherwise lie beneath the hand.
    goEffect->SetSiblingIndex(SelectedJigsawCell->SiblingIndex());
    goEffect->SetWorldPosition(StartEffectPos->WorldPosition() + StartOffset);
    const Ref<Graphic> hand = goEffect->Require<Image>();
    tween::Sequence(goEffect)
        .Append(tween::Fade(hand, 1, FadeSeconds))
        .Append(tween::Move(goEffect, Object().FromScreen(slotTop), MoveSeconds))
        .Append(tween::Fade(hand, 0, FadeSeconds))
        .AppendCallback([this, &target] { EndGuideOncePlaced(target); })
        .AppendInterval(PauseSeconds)
        .Loops(Tween::Forever)
        .Rate(GuideRate);
}

void JigsawCell::EndGuideOncePlaced(const JigSawPieceInfo& target) {
    GameModule& game = *Client::Ins->Game;
    if (game.JigsawGuide && !target.IsPlaced()) return;
    game.JigsawGuide = false;
    goEffect->Destroy();
}

void JigsawCell::OnJigsaBoradChange(int id) {
    if (goEffect) goEffect->SetActive(IsGuideInSight(id));
}

void JigsawCell::MainBoardPageChangeEvent() {
    if (_data) OnJigsaBoradChange(_data->ID);
}

}  // namespace tallygrid
