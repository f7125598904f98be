/*
 * Opens a level on the play screen and handles pausing, the work of each frame and leaving.
 * Opening goes from the level's data and record to the model, then to the board that shows the
 * model, and last to the refreshes that need both. `cur_game` stays empty until the model is
 * complete, and `IsInProgress` relies on that. A stroke's undo step is closed when the finger
 * lifts, and also on a pause or on Back.
 */
#include "puzzle/play/game_board.h"

#include "client/analytics/stat_event.h"
#include "client/core/client.h"
#include "client/core/utility.h"
#include "client/startup/mod_menu.h"
#include "engine/input/input.h"
#include "engine/platform/frame_time.h"
#include "engine/platform/log.h"
#include "engine/platform/plain_text.h"
#include "engine/templates/template.h"
#include "framework/resources/atlas.h"
#include "framework/resources/u_resources.h"
#include "game/progress/game_module.h"
#include "puzzle/board/block_manager.h"
#include "puzzle/results/picture_reveal.h"
#include "screens/home/home_flags.h"
#include "screens/settings/set_dialog.h"
#include "screens/shop/super_gift_dialog.h"
#include "screens/tasks/daily_sign_dialog.h"

namespace tallygrid {
namespace {

// The flags outlive the opening by this long, since `InitModel` still has to read them.
constexpr float HintOptionFlagSeconds = 1;

void ClearHintOptionFlags() {
    HomeFlags::SetIsFirstOpen(false);
    HomeFlags::SetIsGuideClose(false);
    HomeFlags::IsClose = false;
}

}  // namespace

// A board that is open already goes once the new one is shown: two would share the cells' events and `Ins`.
void GameBoard::Show(bool isReset) {
    // Looked up before `Cover`, because `Ins` may name the new board afterwards.
    const Ref<UIGroup> open = Ins() ? ModMenu::Ins()->GroupOf(Ins()->Object()) : nullptr;
    // Static, so that it can be set before the new screen exists; `InitModel` reads it.
    isResetGame = isReset;
    std::vector<std::string> screens{"UI/GameBoard", "UI/TopPanel"};
    if (Client::Ins->Game->IsGuidedLevelDue()) {
        StatEvent::Level_Start_one.Trigger();
        screens.emplace_back("UI/TipGuideBoard");
    }
    ModMenu::Ins()->Cover(screens, true);
    ModMenu::Ins()->Close(open, true);
}

BlockManager* GameBoard::Board() const {
    return cur_blockManager.Get();
}

void GameBoard::OnUIShow(const Args& args) {
    SingleUiBehaviour::OnUIShow(args);
    // The order matters: `InitGame` uses the level data and the record that `InitData` finds.
    if (InitData() && InitGame()) {
        InitTouch();
        // Registered only after a successful build, because the handlers work on the model and the
        // board.
        EventBlockPointDown.Register(this, &GameBoard::OnPointerDown);
        EventBlockPointEnter.Register(this, &GameBoard::OnPointerEnter);
        EventChangeBlockState.Register(this, &GameBoard::OnBlockStateChange);
        EventUseTip.Register(this, &GameBoard::OnUseTip);
        log::Info("当前尺寸:{}", cur_game->Size());
    } else {
        topButtonGroup->SetActive(false);
        bottomButtonGroup->SetActive(false);
    }
    // The delayed function touches nothing but `HomeFlags`, so it does not need this screen to be
    // still open.
    Utility::Ins()->Delay(ClearHintOptionFlags, HintOptionFlagSeconds);
    Utility::Ads_ShowBanner();
}

void GameBoard::OnUIClose() {
    // A board that another has replaced leaves the gestures to that one.
    if (Ins().Get() == this) input::SetGesturesEnabled(false);
    SingleUiBehaviour::OnUIClose();
}

void GameBoard::OnUIPause(bool) {
    input::SetGesturesEnabled(false);
    // The finger may lift while another page covers this one, so the stroke is closed now.
    if (IsInProgress()) FinishOneStep();
}

void GameBoard::OnUIResume(bool) {
    // Gestures stay off for a level that could not be built or is no longer being solved.
    input::SetGesturesEnabled(IsInProgress());
    Utility::Ads_ShowBanner();
}

// A missing level and a missing record both leave `cur_levelInfo` null and end in the same error.
// The record is not copied: the model later saves through this pointer.
bool GameBoard::InitData() {
    GameModule& game = *Client::Ins->Game;
    cur_levelData = game.CurrentLevelData;
    if (cur_levelData) cur_levelInfo = game.GetLevelInfo(cur_levelData->ID, game.CurrentLevelType);
    if (!cur_levelInfo) log::Error("关卡类型错误！");
    return cur_levelInfo != nullptr;
}

bool GameBoard::InitGame() {
    // The position found here also picks the prefab in `InitBoard`, so `BoardPrefabs` must list
    // the boards in the order of `BoardSizes` and be no shorter.
    const auto size = std::ranges::find(BoardSizes, cur_levelData->Size, &BoardSize::mapSize);
    if (size == BoardSizes.end()) {
        log::Error("Level {}: there is no board of side {}", cur_levelData->ID, cur_levelData->Size);
        return false;
    }
    if (!InitModel()) return false;

    InitBoard(static_cast<int>(size - BoardSizes.begin()));
    // The crosses that the player has just asked for appear at once, on a started level too.
    if (HomeFlags::IsGuideOpen) CleanUnhintedCells();
    // Follows the clean, so that the strips are tested against the cells that remain.
    RefreshAllLineLimits();
    RefreshStepButtons();
    RefreshTopButtonGroupPos();
    InitFinishedPicture();
    return true;
}

// Builds the model in a local and moves it into `cur_game` only at the end, so a missing or
// unusable picture leaves no half-built model behind.
bool GameBoard::InitModel() {
    const std::string path = "LevelData/" + cur_levelData->Path;
    const auto picture = UResources::Load<TextAsset>(path);
    if (!picture) {
        log::Error("Level {}: {} is missing", cur_levelData->ID, path);
        return false;
    }
    GameData model(cur_levelData->Size);
    if (!model.AnalyzeMap(plain_text::Split(picture->Text, GameData::RowSeparator))) return false;
    model.InitLimitStr();

    const GameModule& game = *Client::Ins->Game;
    const ReducerOptions options{.IsHintX = game.IsHintX,
                                 .WasSwitchedOn = HomeFlags::IsGuideOpen,
                                 .WasSwitchedOff = HomeFlags::IsGuideClose && HomeFlags::IsClose,
                                 .Puzzle = game.GetPuzzleData(cur_levelInfo->PuzzleIndex)};
    // May write to the record: a level without a saved board gets one here.
    model.InitSaveData(*cur_levelInfo, isResetGame, options);
    cur_game = std::move(model);
    return true;
}

void GameBoard::InitBoard(int boardIndex) {
    const BoardSize& size = BoardSizes.at(boardIndex);
    BlockManager& board = BoardPrefabs.at(boardIndex)->Instantiate(Mask_.Get()).Require<BlockManager>();
    cur_blockManager = board;
    board.Init_Line_Limits();
    board.SetLimitNum(cur_game->row_NumStr, cur_game->col_NumStr, size.textPercent);
    board.SetBlocks(size);
    // Row states go to the `_V` call and column states to the `_H` call, which is easy to swap.
    board.Init_SetGrey_V(cur_game->row_FinishState);
    board.Init_SetGray_H(cur_game->col_FinishState);
    board.Init_SetBlockState(cur_game->BlockTypes());
}

// Must follow `InitBoard`, as the picture takes its size and place from the board's cells. Without
// the atlas it is still placed, but gets no new sprite.
void GameBoard::InitFinishedPicture() {
    if (const auto pictures = Atlas::Load("Atlas/PuzzleLevel")) {
        _ori_Img->SetSprite(pictures->GetSprite(cur_levelData->Path));
    }
    const SceneObject& cells = cur_blockManager->Block_Layout();
    _ori_Img->Object().SetSize(cells.Size());
    _ori_Img->Object().SetScreenPosition(cells.ScreenPosition());
}

bool GameBoard::IsInProgress() const {
    // The model is tested first: it exists only if a record was found, so the record can then be
    // read without a null check.
    return cur_game && cur_levelInfo->isResolving;
}

// The clean at the opening can leave only hinted lines that make the whole picture. The win then waits until
// the rest of the page has been shown.
void GameBoard::OnStart() {
    WinIfDone();
}

void GameBoard::OnUpdate() {
    if (!IsInProgress()) return;
    for (const Gesture& gesture : input::Gestures()) OnGesture(gesture);
    if (TakesStrokes() && input::WentUp()) FinishOneStep();
    CountPlayTime();
}

// However long the frame was, one call adds at most one second, so a stall hardly affects the time
// that `OnBackBtnClick` reports.
void GameBoard::CountPlayTime() {
    _time += frame_time::Delta();
    if (_time < 1) return;
    ++_useTime;
    _time = 0;
}

// Must also work when the level could not be built, hence the checks before the step is closed and
// before the level's ID is read.
void GameBoard::OnBackBtnClick() {
    if (IsInProgress()) FinishOneStep();
    GameModule& game = *Client::Ins->Game;
    // These counts change only while the player's setting for crosses is off.
    if (!game.IsHintX) {
        HomeFlags::AddExitGameCount();
        HomeFlags::ResetPassLevelCount();
    }
    if (cur_levelData) StatEvent::Level_Failed.Trigger("id", cur_levelData->ID, "time", _useTime);
    game.CurrentCellTip = nullptr;
    game.CurrentActivityPicture = nullptr;

    HomeFlags::ReturnHome();
    DailySignDialog::ShowOrCheckSeason();
    SuperGiftDialog::OfferIfDue();
}

void GameBoard::OnSettingsBtnClick() {
    SetDialog::Show(false, false);
}

}  // namespace tallygrid
