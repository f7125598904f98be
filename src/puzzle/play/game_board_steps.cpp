/*
 * Turns strokes into cell changes, line states and steps that can be undone. A stroke's change
 * goes through ChangeCell, which records it in cur_Operate; UpdateLine then judges the row and
 * column again and may add or remove automatic crosses in the same record. FinishOneStep moves
 * that open record to the undo stack and saves the game, while CancelOneStep rolls it back. Undo
 * and redo pass whole steps between the two stacks and apply them through SetCell, which records
 * nothing.
 */
#include "client/analytics/stat_event.h"
#include "client/core/client.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "puzzle/board/block_manager.h"
#include "puzzle/play/game_board.h"
#include "puzzle/play/step_button.h"
#include "screens/audio/audio_manager.h"

namespace tallygrid {
namespace {

constexpr int VibrationDuration = 10;
constexpr int VibrationAmplitude = 1;

// Moves the top step from one stack to the other.
const GameOperate& PassStep(std::vector<GameOperate>& from, std::vector<GameOperate>& to) {
    // `from` must not be empty, which the callers ensure by testing CanAct. The returned reference
    // holds only until `to` next changes.
    to.push_back(std::move(from.back()));
    from.pop_back();
    return to.back();
}

}  // namespace

// While a zoom or a move is under way, touches on the blocks must not paint.
bool GameBoard::TakesStrokes() const {
    return IsInProgress() && !IsScale && !IsMove;
}

void GameBoard::OnPointerDown(const Args& args) {
    if (TakesStrokes()) cur_blockManager->SetFirstClickBlock(args.Get<BLpoint>(0));
}

void GameBoard::OnPointerEnter(const Args& args) {
    if (TakesStrokes()) cur_blockManager->AddClickBlock(args.Get<BLpoint>(0));
}

void GameBoard::OnBlockStateChange(const Args& args) {
    const auto oldType = args.Get<BlockType>(0);
    const auto newType = args.Get<BlockType>(1);
    const BLpoint cell{args.Get<int>(2), args.Get<int>(3)};

    PlayerModule::Vibration(VibrationDuration, VibrationAmplitude);
    ChangeCell(cell, newType);
    // An edit that neither adds nor removes a black cell, such as Empty to X, ends here without
    // judging the lines again.
    if (oldType != BlockType::Black && newType != BlockType::Black) return;

    // Both lines are updated before either result is tested. Putting the calls straight into the
    // `||` would skip the column whenever the row is finished.
    const bool isRowFinished = UpdateLine(BoardLine::Row(cell.x));
    const bool isColFinished = UpdateLine(BoardLine::Col(cell.y));
    AudioManager::PlaySfx("SoundEffect/Fill");
    if (isRowFinished || isColFinished) AudioManager::PlaySfx("SoundEffect/LineFin");
    WinIfDone();
}

void GameBoard::WinIfDone() {
    if (IsInProgress() && JudgeGameDone()) StartTask(ShowFinshBoard());
}

// Keeps the game data and the block on screen in step. It leaves no record, so undo and redo can
// use it without creating new steps.
void GameBoard::SetCell(BLpoint cell, BlockType type) {
    cur_game->SetBlockType(cell, type);
    cur_blockManager->SetOneBlockState(cell, type);
}

// The recorded way to edit a cell. An unchanged cell leaves no entry, so a stroke that alters
// nothing leaves cur_Operate empty and makes no step.
void GameBoard::ChangeCell(BLpoint cell, BlockType type) {
    const BlockType oldType = cur_game->BlockTypes()[cell];
    if (type == oldType) return;
    cur_Operate.blockOperate.push_back({cell, oldType, type});
    SetCell(cell, type);
}

void GameBoard::ChangeTip(BoardLine line, bool isHinted) {
    if (cur_game->UseTip(line) == isHinted) return;
    // Past the test above the old state can only be the opposite of the new one.
    cur_Operate.tipOperate.push_back({line, !isHinted, isHinted});
    cur_game->SetUseTip(line, isHinted);
}

// Judges one line and stores the result, without touching its cells. A hinted line counts as
// finished whatever it holds; an unfinished one has its placed clues greyed.
bool GameBoard::RefreshLine(BoardLine line) {
    LineLimit& strip = cur_blockManager->Strip(line);
    std::vector<int> placedClues;
    bool isFinished = true;
    if (cur_game->UseTip(line)) {
        strip.SetState(LineFinishState::TipFinish);
    } else if (cur_game->IsFinish_OneLine(line, placedClues)) {
        strip.SetState(LineFinishState::Finish);
    } else {
        isFinished = false;
        strip.SetState(LineFinishState::NotFinish);
        strip.GreySingleNumbers(placedClues);
    }
    cur_game->SetFinishState(line, isFinished);
    return isFinished;
}

// Acts on a change of state only: crosses go in when the line becomes finished and come out when
// it stops being so. The old state must be read first, because RefreshLine overwrites it.
bool GameBoard::UpdateLine(BoardLine line) {
    const bool wasFinished = cur_game->FinishState(line);
    const bool isFinished = RefreshLine(line);
    if (isFinished && !wasFinished) InputAutoX(line);
    if (wasFinished && !isFinished) CanCelAutoX(line);
    return isFinished;
}

void GameBoard::RefreshAllLineLimits() {
    for (const BoardLine line : BoardLine::All(cur_game->Size())) RefreshLine(line);
}

// Fills empty cells only, so black cells and the player's own crosses stay. AutoX is a type apart
// from X, which lets CanCelAutoX remove just these.
void GameBoard::InputAutoX(BoardLine line) {
    if (!Client::Ins->Game->IsAutoFillX) return;
    for (int place = 0; place < cur_game->Size(); ++place) {
        const BLpoint cell = line.Cell(place);
        if (cur_game->BlockTypes()[cell] == BlockType::Empty) ChangeCell(cell, BlockType::AutoX);
    }
}

// A cross that its other line still calls for stays.
void GameBoard::CanCelAutoX(BoardLine line) {
    for (int place = 0; place < cur_game->Size(); ++place) {
        const BLpoint cell = line.Cell(place);
        // When row 2 reopens, its automatic cross at place 5 stays as long as column 5 is stored
        // as finished.
        if (cur_game->BlockTypes()[cell] == BlockType::AutoX &&
            !cur_game->FinishState(line.Crossing(place))) {
            ChangeCell(cell, BlockType::Empty);
        }
    }
}

void GameBoard::FinishOneStep() {
    cur_blockManager->ResetCurBlock();
    // With nothing recorded, both stacks stay as they are, so a tap without effect does not cost
    // the player the redo steps.
    if (cur_Operate.IsEmpty()) return;
    cur_game->operateStack_Pre.push_back(std::exchange(cur_Operate, {}));
    // The undone steps were recorded on a board that the new step has changed, so they can no
    // longer be replayed.
    cur_game->operateStack_Next.clear();
    RefreshStepButtons();
    cur_game->SaveGameData(*cur_levelInfo);
}

// Drops the open stroke when it turns out to be the start of a gesture. The record has not reached
// a stack, so there is no history to correct.
void GameBoard::CancelOneStep() {
    cur_blockManager->ResetCurBlock();
    if (cur_Operate.IsEmpty()) return;
    TakeBack(std::exchange(cur_Operate, {}));
    RefreshAllLineLimits();
}

void GameBoard::TakeBack(const GameOperate& step) {
    // Goes backwards because one step may change a cell twice. After Empty to Black and Black to
    // X, the old types are applied as Black, then Empty; forwards, the cell would end up Black.
    for (auto change = step.blockOperate.rbegin(); change != step.blockOperate.rend(); ++change) {
        SetCell(change->blockPoint, change->oldType);
    }
    for (const SingleTipOperate& change : step.tipOperate) cur_game->SetUseTip(change.line, change.oldState);
}

// Another finger may be in the middle of a stroke, which is closed first. So it is for redo.
void GameBoard::OnPreButtonClick() {
    if (!IsInProgress()) return;
    FinishOneStep();
    // Must follow FinishOneStep, which may just have given the undo stack its first step.
    if (!btn_Pre->CanAct()) return;

    StatEvent::Use_Back_Rune.Trigger("id", cur_levelData->ID);
    TakeBack(PassStep(cur_game->operateStack_Pre, cur_game->operateStack_Next));
    OnHistoryChanged();
}

void GameBoard::OnNextButtonClick() {
    if (!IsInProgress()) return;
    FinishOneStep();
    // If a stroke was open, closing it has emptied the redo stack and made the button unavailable,
    // so PassStep is not reached.
    if (!btn_Next->CanAct()) return;

    StatEvent::Use_Regain_Rune.Trigger("id", cur_levelData->ID);
    const GameOperate& step = PassStep(cur_game->operateStack_Next, cur_game->operateStack_Pre);
    // Replays in the recorded order, so that a cell changed twice ends with its last type.
    for (const SingleBlockOperate& change : step.blockOperate) SetCell(change.blockPoint, change.newType);
    for (const SingleTipOperate& change : step.tipOperate) cur_game->SetUseTip(change.line, change.newState);
    OnHistoryChanged();
}

void GameBoard::OnHistoryChanged() {
    // Steps hold cells and hints but no line states, which are therefore worked out again here.
    RefreshAllLineLimits();
    RefreshStepButtons();
    cur_game->SaveGameData(*cur_levelInfo);
}

void GameBoard::RefreshStepButtons() {
    SetBtnPreState(!cur_game->operateStack_Pre.empty(), false);
    SetBtnNextState(!cur_game->operateStack_Next.empty(), false);
    RefreshCleanButtonState();
}

void GameBoard::SetBtnPreState(bool state, bool isTipControl) {
    SetStepButtonState(*btn_Pre, state, isTipControl);
}
void GameBoard::SetBtnNextState(bool state, bool isTipControl) {
    SetStepButtonState(*btn_Next, state, isTipControl);
}
void GameBoard::SetBtnCleanState(bool state, bool isTipControl) {
    SetStepButtonState(*btn_Clean, state, isTipControl);
}

// Tip mode and the history write to separate flags, so neither overwrites the other. In tip
// control a `state` of false suspends the button; otherwise it marks it as unavailable.
void GameBoard::SetStepButtonState(StepButton& button, bool state, bool isTipControl) {
    if (isTipControl) {
        button.SetSuspended(!state);
    } else {
        button.SetAvailable(state);
    }
}

}  // namespace tallygrid
