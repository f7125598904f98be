/*
 * Runs tip mode and the cleaning of the board. In tip mode a chosen line goes through OnUseTip,
 * which charges for it where needed and has RevealLine write the answer. Cleaning asks first, then
 * resets the cells that no hinted line covers. Both make their edits through ChangeCell and
 * ChangeTip and close them with FinishOneStep, so that one undo takes back the whole action.
 */
#include "client/analytics/stat_event.h"
#include "client/core/client.h"
#include "game/progress/game_module.h"
#include "game/tasks/task_module.h"
#include "puzzle/board/block_manager.h"
#include "puzzle/play/game_board.h"
#include "puzzle/play/step_button.h"
#include "puzzle/tutorial/tip_guide_board.h"
#include "screens/audio/audio_manager.h"
#include "screens/shop/charge.h"

namespace tallygrid {

bool GameBoard::HasGirdUsedTip(int row, int col) const {
    return cur_game->UseTip(BoardLine::Row(row)) || cur_game->UseTip(BoardLine::Col(col));
}

void GameBoard::OnTipToggleClick(bool isOn) {
    if (!IsInProgress()) return;
    // A stroke still open becomes a step of its own before the mode changes.
    FinishOneStep();
    SetBtnTipState(isOn);
    if (tipGuideBoard) tipGuideBoard->OnChangeTipState(isOn);
}

void GameBoard::SetBtnTipState(bool state) {
    btnState_Tip = state;
    cur_blockManager->SetTipState(state);
    TipText->SetActive(state);
    for (const Ref<Image>& image : TipGrayObjects) image->SetColor(state ? color_ButtonGray : Color::White());
    Toggle_XO_->SetInteractable(!state);
    btn_Back->SetInteractable(!state);
    // The `true` sets the suspended flag alone, so each button's availability outlasts tip mode
    // and shows again afterwards.
    SetBtnPreState(!state, true);
    SetBtnNextState(!state, true);
    SetBtnCleanState(!state, true);
}

void GameBoard::OnUseTip(const Args& args) {
    if (!btnState_Tip || !TakesStrokes()) return;
    const BoardLine line{args.Get<bool>(0), args.Get<int>(1)};
    AudioManager::PlaySfx("Audio/Click_1");
    TaskModule::EventOnHintPuzzle.Trigger();
    const bool isFree = tipGuideBoard && tipGuideBoard->OnUseTip(line.isRow);

    if (cur_game->UseTip(line)) return;
    // A line that is already correct costs nothing. It gets crosses in its empty cells, if
    // auto-fill is on, and is not marked as hinted.
    if (cur_game->IsCorrect_OneLine(line)) {
        InputAutoX(line);
        FinishOneStep();
        return;
    }
    // A free hint never reaches the charge, and a failed charge leaves the board as it was.
    if (!isFree && !charge::Coins(HintPrice)) return;

    RevealLine(line);
    // Closed at once, so that no gesture can take back what was paid for.
    FinishOneStep();
    WinIfDone();
    StatEvent::Buy_Seek_Rune.Trigger("id", cur_levelData->ID);
}

void GameBoard::RevealLine(BoardLine line) {
    for (int place = 0; place < cur_game->Size(); ++place) {
        const BLpoint cell = line.Cell(place);
        ChangeCell(cell, cur_game->Answer()[cell] ? BlockType::Black : BlockType::X);
        // The cell also lies on a crossing line, which its new type may finish or reopen.
        UpdateLine(line.Crossing(place));
    }
    // The hint must be set before RefreshLine, which reads it to choose the TipFinish state.
    ChangeTip(line, true);
    RefreshLine(line);
}

void GameBoard::OnCleanButtonClick() {
    if (!IsInProgress()) return;
    FinishOneStep();
    // Tested only now, as closing the stroke refreshes the button.
    if (!btn_Clean->CanAct()) return;

    StatEvent::Use_Restart_Rune.Trigger("id", cur_levelData->ID);
    CleanConfirm_GroupWithTip_->SetActive(cur_game->HasAnyTip());
    CleanConfirm_GroupWithoutTip_->SetActive(!cur_game->HasAnyTip());
    CleanConfirmDialog_->SetActive(true);
}

void GameBoard::OnBtn_CleanConfirm_OKClick() {
    // With the hints gone first, CleanUnhintedCells spares no cell. Hints and cells share one
    // step, so undo brings both back.
    for (const BoardLine line : BoardLine::All(cur_game->Size())) ChangeTip(line, false);
    CleanUnhintedCells();
    CleanConfirmDialog_->SetActive(false);
    cur_levelInfo->isHintOpen = Client::Ins->Game->IsHintX;
}

void GameBoard::OnBtn_CleanConfirm_RetainTipClick() {
    CleanUnhintedCells();
    CleanConfirmDialog_->SetActive(false);
    // The hinted lines may hold the whole picture, with only stray cells in its way.
    WinIfDone();
}

void GameBoard::OnBtn_CleanConfirm_CloseClick() {
    CleanConfirmDialog_->SetActive(false);
}

void GameBoard::CleanUnhintedCells() {
    const bool crossesReducers = Client::Ins->Game->IsHintX;
    for (const BLpoint cell : cur_game->BlockTypes().Cells()) {
        // One hinted line through the cell, row or column, is enough to keep it.
        if (HasGirdUsedTip(cell.x, cell.y)) continue;
        ChangeCell(cell, crossesReducers && cur_game->IsReduceDiffX(cell) ? BlockType::X : BlockType::Empty);
    }
    // Judges the lines without UpdateLine, so that no automatic crosses are added to the cleaned
    // board.
    RefreshAllLineLimits();
    FinishOneStep();
}

}  // namespace tallygrid
