/*
 * Plays the end of a won level as a coroutine. It records the win, puts away the play controls,
 * opens the finish dialog and starts the picture's reveal; after a wait as long as the reveal it
 * hands the picture over to the dialog.
 */
#include "client/core/client.h"
#include "engine/graphics/particle_system.h"
#include "engine/input/input.h"
#include "engine/platform/random.h"
#include "puzzle/board/block_manager.h"
#include "puzzle/play/game_board.h"
#include "puzzle/results/finish_dialog.h"
#include "puzzle/results/level_win.h"
#include "puzzle/results/picture_reveal.h"
#include "puzzle/tutorial/tip_guide_board.h"
#include "screens/currency/top_panel.h"
#include "screens/widgets/disable_all_child.h"

namespace tallygrid {
namespace {

// How long the reveal takes for each cell of the board's side, and the two modes that it chooses from.
struct RevealPlan {
    float SecondsPerCell;
    PictureReveal::Mode Modes[2];
};

constexpr RevealPlan SmallReveal{0.2f, {PictureReveal::Mode::Diagonals, PictureReveal::Mode::Spiral}};
constexpr RevealPlan LargeReveal{0.1f, {PictureReveal::Mode::Ripple, PictureReveal::Mode::ClockHand}};
constexpr float PauseAfterReveal = 0.2f;

}  // namespace

Task GameBoard::ShowFinshBoard() {
    SceneObject& picture = _ori_Img->Object();
    picture.SetActive(true);
    BG_->Require<DisableAllChild>().HideAllObjects();
    input::SetGesturesEnabled(false);
    // Comes before the wait, so the result does not depend on the reveal running to its end.
    LevelWin(*Client::Ins->Game, *cur_levelInfo).OnGameWin(_useTime);

    if (btnState_Tip) SetBtnTipState(false);
    if (CanZoom()) cur_blockManager->CancelScale();
    if (tipGuideBoard) tipGuideBoard->End();
    TopPanel::Ins()->Object().SetActive(false);
    // Opened before the reveal, since FinishDialog::Ins() is needed once the wait is over.
    FinishDialog::Show(_ori_Img->GetSprite());
    cur_blockManager->OnGameFinish();
    for (const Ref<ParticleSystem>& firework : firework_effs) firework->Play();

    const RevealPlan& plan = CanZoom() ? LargeReveal : SmallReveal;
    // A side of 10 takes 2 seconds with SmallReveal, and a side of 20 takes as long with
    // LargeReveal. The wait below adds 0.2.
    const float seconds = plan.SecondsPerCell * static_cast<float>(cur_game->Size());
    picture.BringToFront();
    _ori_Img->Play(cur_game->Size(), plan.Modes[random::Range(0, 2)], seconds);
    co_await Wait::Seconds(seconds + PauseAfterReveal);

    picture.SetActive(false);
    FinishDialog::Ins()->DoMoveAndZoomIn(picture);
}

}  // namespace tallygrid
