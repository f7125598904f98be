#include "engine/graphics/particle_system.h"
#include "engine/input/input.h"
#include "game/progress/level_info.h"
#include "puzzle/board/block_manager.h"
#include "puzzle/play/game_board.h"

namespace tallygrid {

Task GameBoard::ShowFinshBoard() {
    _ori_Img->Object().SetActive(true);
    _ori_Img->Object().BringToFront();
    input::SetGesturesEnabled(false);
    cur_levelInfo->isCompleted = true;
    cur_levelInfo->isResolving = false;
    cur_levelInfo->ClearSaveData();

    if (btnState_Tip) SetBtnTipState(false);
    if (CanZoom()) cur_blockManager->CancelScale();
    cur_blockManager->OnGameFinish();
    for (const Ref<ParticleSystem>& firework : firework_effs) firework->Play();
    co_return;
}

}  // namespace tallygrid
