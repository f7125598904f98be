/*
 * Runs the tutorial page as a chain of steps read from GameGuideStep. OnUIShow fills in the clues
 * and hides what comes later. After that the last awaited cell, an awaited mode switch or the
 * continue button ends a step through NextStep, which advances guideProgress and sets up the text,
 * finger, frames, rows and paintable cells. Step() follows guideProgress, so anything needed from
 * the old step must be read before the advance. The finish button, shown at the last step, leads
 * to the guided level if GuideState is still 0.
 */
#include "puzzle/tutorial/game_guide_board.h"

#include "client/analytics/stat_event.h"
#include "client/core/client.h"
#include "client/core/utility.h"
#include "client/startup/mod_menu.h"
#include "engine/platform/plain_text.h"
#include "engine/templates/binder.h"
#include "framework/localization/localized_util.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "puzzle/board/clue_font.h"
#include "puzzle/model/game_data.h"
#include "puzzle/play/game_board.h"
#include "puzzle/tutorial/block_guide.h"
#include "screens/home/home_flags.h"
#include "screens/widgets/guide_banner.h"
#include "screens/widgets/guide_finger.h"

namespace tallygrid {
namespace {

constexpr int Side = GameGuideStep::Side;
constexpr float ClueTextPercent = 0.35f;

constexpr float BlockBG_Height = 728;
constexpr float BlockAndGap_Height = 172;
constexpr float ShowAnimTime = 0.8f;
constexpr float ClueFadeSeconds = 0.6f;

constexpr float PulseScale = 1.5f;
constexpr float PulseSeconds = 0.6f;
constexpr float PulseRate = 30;
constexpr float PulseDelay = 0.2f;

constexpr int VibrationDuration = 10;
constexpr int VibrationAmplitude = 1;

// Relies on the template: the text is the first child of each strip.
Text& ClueOf(const SceneObject& strips, int index) {
    return strips.Child(index).Child(0).Require<Text>();
}

void SetClues(const SceneObject& strips, const std::vector<std::string>& clues, int fontSize) {
    for (int i = 0; i < Side; ++i) {
        ClueOf(strips, i).SetText(clues[i]);
        ClueOf(strips, i).SetFontSize(static_cast<float>(fontSize));
    }
}

void FadeIn(SceneObject& clues) {
    clues.SetActive(true);
    tween::Fade(Ref(clues.Require<CanvasGroup>()), 1, ClueFadeSeconds).From(0);
}

}  // namespace

void GameGuideBoard::Show() {
    ModMenu::Ins()->Cover({"UI/GameGuideBoard"});
}

void GameGuideBoard::Bind(Binder& bind) {
    bind.Field("BtnBack", btn_Back);
    bind.Field("BtnFinish", btn_Finish);
    bind.Field("ToggleXO", Toggle_XO_);
    bind.Field("CenterGuide", obj_GuideCenter);
    bind.Field("CenterText", text_GuideCenter);
    bind.Field("Banner", obj_GuideTop);
    bind.Field("Finger", obj_GuideFinger);
    bind.Field("BlockBG", rectTrans_BlockBG);
    bind.Field("Cells", rectTrans_Block);
    bind.Field("RowLimit", rectTrans_RowLimit);
    bind.Field("ColLimit", rectTrans_ColLimit);
    // A step without an id gets no map entry, and ShowControls takes a missing finger entry as the
    // sign to hide the finger. Two steps may name the same place, as both switches to fill mode
    // do, and each has its own entry.
    for (int i = 0; i < GameGuideStep::Count; ++i) {
        const auto type = static_cast<GameGuideType>(i);
        const GameGuideStep& step = GameGuideStep::Of(type);
        if (!step.FingerPlace.empty()) bind.Field(step.FingerPlace, fingerPosInfo[type]);
        if (!step.Frame.empty()) bind.Field(step.Frame, purpleGirdInfo[type]);
    }
    bind.Handler("OnBtnCenterGuideContinueClick", &GameGuideBoard::NextStep);
    bind.Handler("OnToggleClick", &GameGuideBoard::OnToggleClick);
    bind.Handler("OnBtnBackClick", &GameGuideBoard::OnBtnBackClick);
    bind.Handler("OnBtnFinishClick", &GameGuideBoard::OnBtnFinishClick);
}

void GameGuideBoard::OnUIShow(const Args& args) {
    SingleUiBehaviour::OnUIShow(args);
    // On the first visit there is no way back, so the player has to go through to the finish
    // button.
    if (Client::Ins->Game->GuideState == 0) {
        StatEvent::Level_Start_new.Trigger();
        btn_Back->SetActive(false);
    }
    InitBoard();
    ShowStart();
    Utility::Ads_HideBanner();
}

void GameGuideBoard::OnUIResume(bool) {
    Utility::Ads_HideBanner();
}

// The clues are worked out from the picture by a temporary GameData, and one font size is chosen
// to serve both rows and columns.
void GameGuideBoard::InitBoard() {
    GameData puzzle(Side);
    puzzle.AnalyzeMap(plain_text::Split(GameGuideStep::Picture, GameData::RowSeparator));
    puzzle.InitLimitStr();
    const int fontSize =
        ClueFontSize(puzzle.row_NumStr, puzzle.col_NumStr, rectTrans_RowLimit->Child(0).Size(),
                     rectTrans_ColLimit->Child(0).Height(), ClueTextPercent);
    SetClues(*rectTrans_RowLimit, puzzle.row_NumStr, fontSize);
    SetClues(*rectTrans_ColLimit, puzzle.col_NumStr, fontSize);
    // A cell reports these indexes when it is painted, so they must agree with the points listed
    // in the steps.
    for (const BLpoint cell : puzzle.Answer().Cells()) BlockAt(cell).SetBlockIndex(cell.x, cell.y);
}

// The children lie row by row: cell {2, 1} is child 2 * 4 + 1 = 9.
BlockGuide& GameGuideBoard::BlockAt(BLpoint cell) const {
    return rectTrans_Block->Child(cell.x * Side + cell.y).Require<BlockGuide>();
}

// The awaited cells can be painted in any order. FillRow2 waits for three, and the third report
// empties the list and moves on.
void GameGuideBoard::OnBlockStateChange(int px, int py) {
    PlayerModule::Vibration(VibrationDuration, VibrationAmplitude);
    std::erase(curGuideBlockPoints, BLpoint{px, py});
    if (curGuideBlockPoints.empty()) NextStep();
}

void GameGuideBoard::OnToggleClick(bool isOn) {
    // An empty AwaitedMode equals neither true nor false, so a toggle in a step that awaits no
    // switch changes nothing.
    if (Step().AwaitedMode == isOn) NextStep();
}

void GameGuideBoard::OnBtnBackClick() {
    HomeFlags::ReturnHome();
}

void GameGuideBoard::OnBtnFinishClick() {
    HomeFlags::ReturnHome();
    GameModule& game = *Client::Ins->Game;
    // A later visit ends here, at home. The first finish moves GuideState to 1, so what follows is
    // not repeated.
    if (game.GuideState != 0) return;
    StatEvent::Level_Success_new.Trigger();
    game.GuideState = 1;
    Client::Ins->Save();
    game.InitLevel(GameModule::GuideLevelIndex, LevelType::Normal);
    GameBoard::Show(false);
}

// The first step shows one row, so rows 1 to 3 are hidden, and the background takes its size at
// once, without animation.
void GameGuideBoard::ShowStart() {
    ShowCenterGuide(LocalizedUtil::T(Step().TextKey));
    for (int row = Step().ShownRows; row < Side; ++row) HideOneRow(row);
    HideColLimit();
    SetBlockBG(Step().ShownRows, false);
    HidePurpleGird();
}

// Moves to the next entry of the step table. FinishGuide awaits no cell and no mode, so from there
// neither of them leads here again.
void GameGuideBoard::NextStep() {
    const int rowsBefore = Step().ShownRows;
    guideProgress = static_cast<GameGuideType>(static_cast<int>(guideProgress) + 1);

    HideCenterGuide();
    obj_GuideTop->ShowTopGuide(LocalizedUtil::T(Step().TextKey), Step().SlidesText);
    ShowControls();
    SetRowScaleState(0, guideProgress == GameGuideType::FillRow1);
    // Rows come one at a time, so the old count is the index of the new row: from one row to two,
    // row 1 appears. A step that added two rows would show just the first of them.
    if (Step().ShownRows > rowsBefore) {
        // The new step's frame stays hidden until its row has been uncovered, when OnRowShown
        // brings it in.
        HidePurpleGird();
        ShowOneRow(rowsBefore);
        SetBlockBG(Step().ShownRows, true);
    } else {
        ShowPurpleGird();
    }

    // A copy, because the list is emptied as cells are painted and the table is shared. The cells
    // can be painted even while their row is still being uncovered.
    curGuideBlockPoints = Step().Cells;
    for (const BLpoint cell : curGuideBlockPoints) BlockAt(cell).canPaint = true;
}

void GameGuideBoard::ShowControls() {
    // The mode is locked while cells are awaited, so that they get the mark that the step teaches.
    Toggle_XO_->SetInteractable(Step().AwaitedMode.has_value());

    const bool points = fingerPosInfo.contains(guideProgress);
    obj_GuideFinger->Object().SetActive(points);
    obj_GuideFinger->SetIsPaint(guideProgress == GameGuideType::FillRow1);
    if (points) obj_GuideFinger->SetFingerPos(fingerPosInfo.at(guideProgress));

    if (guideProgress != GameGuideType::FinishGuide) return;
    btn_Back->SetActive(false);
    Toggle_XO_->Object().SetActive(false);
    btn_Finish->SetActive(true);
}

void GameGuideBoard::ShowPurpleGird() {
    for (const auto& [type, frame] : purpleGirdInfo) frame->SetActive(type == guideProgress);
}

void GameGuideBoard::HidePurpleGird() {
    for (const auto& [type, frame] : purpleGirdInfo) frame->SetActive(false);
}

void GameGuideBoard::ShowCenterGuide(const std::string& text) {
    obj_GuideCenter->SetActive(true);
    text_GuideCenter->SetText(text);
}

void GameGuideBoard::HideCenterGuide() {
    obj_GuideCenter->SetActive(false);
}

void GameGuideBoard::SetRowScaleState(int rowIndex, bool isScale) {
    Text& clue = ClueOf(*rectTrans_RowLimit, rowIndex);
    // A pulse stopped midway leaves the clue at some in-between size, so it is ended first and the
    // scale is then put back to 1.
    rowTextTweenScale.Kill();
    clue.Object().SetScale(1);
    if (!isScale) return;
    rowTextTweenScale = tween::Sequence(clue)
                            .AppendInterval(PulseDelay)
                            .Append(tween::Scale(clue, PulseScale, PulseSeconds))
                            .Append(tween::Scale(clue, 1, PulseSeconds))
                            .Loops(Tween::Forever)
                            .Rate(PulseRate);
}

void GameGuideBoard::HideOneRow(int rowIndex) {
    rectTrans_RowLimit->Child(rowIndex).SetActive(false);
    for (int col = 0; col < Side; ++col) BlockAt({rowIndex, col}).Object().SetActive(false);
}

void GameGuideBoard::ShowOneRow(int rowIndex) {
    for (int col = 0; col < Side; ++col) {
        BlockGuide& block = BlockAt({rowIndex, col});
        block.Object().SetActive(true);
        std::function<void()> onComplete;
        // The cells of a row take equally long, so the last one alone carries the callback, and
        // OnRowShown runs once for the row.
        if (col == Side - 1) onComplete = [this, rowIndex] { OnRowShown(rowIndex); };
        block.ShowAnim(ShowAnimTime, std::move(onComplete));
    }
}

// A quick player may be at a later step by now, whose own row is still on its way.
void GameGuideBoard::OnRowShown(int rowIndex) {
    FadeIn(rectTrans_RowLimit->Child(rowIndex));
    // If row 1 finishes when the step already shows three rows, 1 is not 2, and the frame waits
    // for row 2. The column clues come with the last row.
    if (rowIndex == Step().ShownRows - 1) ShowPurpleGird();
    if (rowIndex == Side - 1) ShowColLimit();
}

void GameGuideBoard::HideColLimit() {
    rectTrans_ColLimit->SetActive(false);
}

void GameGuideBoard::ShowColLimit() {
    FadeIn(*rectTrans_ColLimit);
}

void GameGuideBoard::SetBlockBG(int rowNum, bool needAnim) {
    // Each row not yet shown takes 172 off the full height: one row gives 728 - 3 * 172 = 212, two
    // give 384, and four the full 728.
    const Vec2 size{0, BlockBG_Height - static_cast<float>(Side - rowNum) * BlockAndGap_Height};
    // A resize still running from an earlier step would go on overwriting the new size.
    tween::Kill(rectTrans_BlockBG);
    if (needAnim) {
        tween::SizeDelta(rectTrans_BlockBG, size, ShowAnimTime);
    } else {
        rectTrans_BlockBG->SetSizeDelta(size);
    }
}

}  // namespace tallygrid
