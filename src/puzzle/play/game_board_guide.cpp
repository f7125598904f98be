/*
 * Points the tutorial overlay's hole and finger at what the player should press: the tip toggle
 * first, then the clue strip of a line to reveal.
 */
#include "puzzle/board/block_manager.h"
#include "puzzle/play/game_board.h"
#include "puzzle/tutorial/tip_guide_board.h"

namespace tallygrid {

void GameBoard::OnTipGuideBoardShow(TipGuideBoard& overlay) {
    tipGuideBoard = overlay;
    OnTipToggleGuide();
}

void GameBoard::OnTipToggleGuide() {
    tipGuideBoard->Hole().SetMaskArea(Toggle_Tip_);
    tipGuideBoard->Finger().SetFingerPos(Toggle_Tip_);
}

void GameBoard::OnLineTipGuide(BoardLine line) {
    const LineLimit& strip = cur_blockManager->Strip(line);
    // The line's last cell marks the far end of the opening: on a board of 10 it is at place 9.
    const Block& last = cur_blockManager->GetOneBlock(line.Cell(cur_game->Size() - 1));
    if (line.isRow) {
        tipGuideBoard->Hole().SetMaskArea(last, last, strip, last);
    } else {
        tipGuideBoard->Hole().SetMaskArea(strip, last, last, last);
    }
    tipGuideBoard->Finger().SetFingerPos(strip);
}

}  // namespace tallygrid
