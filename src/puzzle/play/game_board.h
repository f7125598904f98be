#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/core/client_event.h"
#include "engine/graphics/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "framework/ui/ui_behaviour.h"
#include "puzzle/model/game_data.h"

namespace tallygrid {

class BlockManager;
class ParticleSystem;
class PictureReveal;
class StepButton;
class TipGuideBoard;
struct Gesture;
struct LevelData;

// The play screen. It opens the progress module's current level, builds the model and the board, turns the
// board's strokes into undo steps, keeps the lines' finish states and the level's record up to date, and
// starts the win when every line is finished.
//
// A level that cannot be built is logged, and leaves a screen on which only Back works.
class GameBoard : public SingleUiBehaviour<GameBoard> {
public:
    // The board reports through these.
    // [BLpoint cell]: a finger went down on the cell, or entered it.
    static inline const ClientEvent EventBlockPointDown;
    static inline const ClientEvent EventBlockPointEnter;
    // [BlockType old, BlockType new, int row, int column]
    static inline const ClientEvent EventChangeBlockState;
    // [bool isRow, int index]: a clue strip was tapped.
    static inline const ClientEvent EventUseTip;

    // The smallest side that can be zoomed and panned.
    static constexpr int minScaleSize = 20;
    static constexpr int HintPrice = 100;

    // Call `GameModule::InitLevel` first. `isReset` is true for the replay of a finished level.
    static void Show(bool isReset);

    // Both are null for a level that could not be built.
    const GameData* Game() const { return cur_game ? &*cur_game : nullptr; }
    BlockManager* Board() const;
    // True in fill mode, false in cross mode.
    bool IsBlockMode() const { return Toggle_XO_->IsOn(); }
    // The cell lies on a hinted line, and is locked.
    bool HasGirdUsedTip(int row, int col) const;
    // The board offers these toggles while its strips would leave the visible area.
    void SetBtnHideRowActive(bool state) { Toggle_HideRowLimit_->Object().SetActive(state); }
    void SetBtnHideColActive(bool state) { Toggle_HideColLimit_->Object().SetActive(state); }

    // These aim the hint tutorial: at the hint switch, or at a line and its clues.
    void OnTipGuideBoardShow(TipGuideBoard& overlay);
    void OnTipToggleGuide();
    void OnLineTipGuide(BoardLine line);
    void OnRowTipGuide(int rowIndex) { OnLineTipGuide(BoardLine::Row(rowIndex)); }
    void OnColTipGuide(int colIndex) { OnLineTipGuide(BoardLine::Col(colIndex)); }

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;
    void OnUIClose() override;
    void OnUIPause(bool cover) override;
    void OnUIResume(bool fromCover) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void BindFields(Binder& bind);
    void BindHandlers(Binder& bind);

    // Opening and leaving: game_board.cpp.
    bool InitData();
    bool InitGame();
    bool InitModel();
    void InitBoard(int boardIndex);
    void InitFinishedPicture();
    bool IsInProgress() const;
    void CountPlayTime();
    void OnBackBtnClick();
    // A handler for a template with a settings button of its own. The currency bar has one already.
    void OnSettingsBtnClick();

    // Strokes, lines and undo steps: game_board_steps.cpp.
    bool TakesStrokes() const;
    void OnPointerDown(const Args& args);
    void OnPointerEnter(const Args& args);
    void OnBlockStateChange(const Args& args);
    // Changes a cell in the model and on the board. `ChangeCell` also records that in the open step.
    void SetCell(BLpoint cell, BlockType type);
    void ChangeCell(BLpoint cell, BlockType type);
    void ChangeTip(BoardLine line, bool isHinted);
    // Both test the line and show the result on its strip. `UpdateLine` also adds or takes back its crosses.
    bool RefreshLine(BoardLine line);
    bool UpdateLine(BoardLine line);
    void RefreshAllLineLimits();
    void InputAutoX(BoardLine line);
    void CanCelAutoX(BoardLine line);
    void InputRowAutoX(int row) { InputAutoX(BoardLine::Row(row)); }
    void InputColAutoX(int col) { InputAutoX(BoardLine::Col(col)); }
    void CanCelRowAutoX(int row) { CanCelAutoX(BoardLine::Row(row)); }
    void CanCelColAutoX(int col) { CanCelAutoX(BoardLine::Col(col)); }
    void FinishOneStep();
    void CancelOneStep();
    void TakeBack(const GameOperate& step);
    void OnPreButtonClick();
    void OnNextButtonClick();
    void OnHistoryChanged();
    void RefreshStepButtons();
    // With `isTipControl` the button is suspended for tip mode, or let go again; without, it becomes
    // available or not.
    static void SetStepButtonState(StepButton& button, bool state, bool isTipControl);
    void SetBtnPreState(bool state, bool isTipControl);
    void SetBtnNextState(bool state, bool isTipControl);
    void SetBtnCleanState(bool state, bool isTipControl);
    void RefreshCleanButtonState() { SetBtnCleanState(!cur_game->IsBlank(), false); }
    bool JudgeGameDone() const { return cur_game->AreAllLinesFinished(); }
    void WinIfDone();

    // Hints and cleaning: game_board_hints.cpp.
    void OnTipToggleClick(bool isOn);
    void SetBtnTipState(bool state);
    void OnUseTip(const Args& args);
    void RevealLine(BoardLine line);
    void OnCleanButtonClick();
    void OnBtn_CleanConfirm_OKClick();
    void OnBtn_CleanConfirm_RetainTipClick();
    void OnBtn_CleanConfirm_CloseClick();
    void CleanUnhintedCells();

    // Zoom and pan: game_board_zoom.cpp.
    bool CanZoom() const { return cur_game && cur_game->Size() >= minScaleSize; }
    void InitTouch();
    void OnGesture(const Gesture& gesture);
    void OnPinch(const Gesture& gesture);
    void OnSwipe2Finger(const Gesture& gesture);
    void OnSwipe(const Gesture& gesture);
    void OnGestureEnd();
    void OnFinger2TouchEnd(const Gesture&) { OnGestureEnd(); }
    void OnSwipeEnd(const Gesture&) { OnGestureEnd(); }
    void OnTouchUp(const Gesture&) { OnGestureEnd(); }
    void OnBtn_MovePress();
    void OnHistoryScaleClick(bool isOn);
    void OnHideRowLimitClick(bool state);
    void OnHideColLimitClick(bool state);
    void RefreshBtnMoveActiveState();
    void RefreshTopButtonGroupPos();
    void SetBtnHistoryScaleActive(bool state) { Toggle_HistoryScale_->Object().SetActive(state); }

    // The win: game_board_win.cpp.
    Task ShowFinshBoard();

    static inline bool isResetGame = false;

    std::vector<TemplatePtr> BoardPrefabs;
    Ref<SceneObject> BG_;
    // The play area, which holds the board.
    Ref<SceneObject> Mask_;
    // The finished picture, over the cells. It is hidden until the win.
    Ref<PictureReveal> _ori_Img;
    std::vector<Ref<ParticleSystem>> firework_effs;
    Ref<SceneObject> topButtonGroup;
    Ref<SceneObject> bottomButtonGroup;
    Ref<Button> btn_Back;
    Ref<StepButton> btn_Pre;
    Ref<StepButton> btn_Next;
    Ref<StepButton> btn_Clean;
    Ref<Toggle> Toggle_XO_;
    Ref<Toggle> Toggle_Tip_;
    Ref<SceneObject> TipText;
    std::vector<Ref<Image>> TipGrayObjects;
    Color color_ButtonGray;
    Ref<SceneObject> CleanConfirmDialog_;
    Ref<SceneObject> CleanConfirm_GroupWithTip_;
    Ref<SceneObject> CleanConfirm_GroupWithoutTip_;
    Ref<Toggle> Toggle_HistoryScale_;
    Ref<SceneObject> Button_Move_;
    Ref<Toggle> Toggle_HideRowLimit_;
    Ref<Toggle> Toggle_HideColLimit_;

    const LevelData* cur_levelData = nullptr;
    LevelInfo* cur_levelInfo = nullptr;
    std::optional<GameData> cur_game;
    Ref<BlockManager> cur_blockManager;
    // Only in the guided level.
    Ref<TipGuideBoard> tipGuideBoard;
    // The step that is being recorded.
    GameOperate cur_Operate;
    // Tip mode: a tap on a clue strip buys a hint.
    bool btnState_Tip = false;

    // Whole seconds played since the screen opened, and the time toward the next.
    int _useTime = 0;
    float _time = 0;

    float cur_Scale = 1;
    // A pinch is under way; a pan is, or the move button was pressed. No stroke begins meanwhile.
    bool IsScale = false;
    bool IsMove = false;
    std::int64_t _movePressFrame = -1;
};

}  // namespace tallygrid
