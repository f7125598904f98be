/*
 * Plays levels in a game that the base fixture has already launched, since everything here goes
 * through the live client and play screen. Levels are started directly in the game's module, but
 * cells are filled by finger input at places read from the board on display. Puzzle gives the
 * game's own state and Marks what the player sees, so a test can check either.
 */
#include "play/puzzle_fixture.h"

#include "client/core/client.h"
#include "drive/solving_strokes.h"
#include "engine/scene/screen.h"
#include "engine/widgets/scroll_view.h"
#include "game/progress/game_module.h"
#include "puzzle/board/block_manager.h"
#include "puzzle/play/game_board.h"

namespace tallygrid {
namespace {

// A guide's text has changed by then.
constexpr double BannerSeconds = 1.3;

}  // namespace

int PuzzleFixture::LevelOfSide(int side) {
    for (const LevelInfo* level : Client::Ins->Game->LevelInfos.Values()) {
        if (level->Data->Size == side && level->LevelIndex != GameModule::GuideLevelIndex)
            return level->LevelIndex;
    }
    throw std::logic_error(fmt::format("no level has the side {}", side));
}

void PuzzleFixture::OpenLevel(int id, LevelType type) {
    GameModule& game = *Client::Ins->Game;
    const LevelInfo* level = game.GetLevelInfo(id, type);
    // Read before InitLevel, so it describes the level as it stood before this start. An unknown
    // level counts as no replay.
    const bool isReplay = level && level->isCompleted && !level->isResolving;
    game.InitLevel(id, type);
    GameBoard::Show(isReplay);
    Game().RunFrames(2);
}

const GameData& PuzzleFixture::Puzzle() {
    const GameData* puzzle = GameBoard::Ins()->Game();
    // The throwing branch leaves the expression a reference, so the puzzle is not copied.
    return puzzle ? *puzzle : throw std::logic_error("the play screen has no puzzle");
}

Vec2 PuzzleFixture::CenterOfCell(BLpoint cell) {
    const Ref<BlockManager> board = GameBoard::Ins()->Board();
    return screen::ToPixels(board->GetOneBlock(cell).Object().ScreenPosition());
}

std::vector<std::string> PuzzleFixture::Marks() {
    std::vector<std::string> rows(Puzzle().Size());
    for (const BLpoint cell : Puzzle().Answer().Cells()) {
        const SceneObject& shown = GameBoard::Ins()->Board()->GetOneBlock(cell).Object();
        const char other = shown.Find("X")->IsActiveSelf() ? 'x' : '.';
        // Black wins if both marks are active. Cells are appended as they come, so a row reads
        // correctly only while Cells() goes through its columns in ascending order.
        rows[cell.x] += shown.Find("Black")->IsActiveSelf() ? '#' : other;
    }
    return rows;
}

void PuzzleFixture::Stroke(BLpoint from, BLpoint to) {
    Game().Down(0, CenterOfCell(from));
    Game().Move(0, CenterOfCell(to));
    Game().Up(0);
}

void PuzzleFixture::SolveLevel() {
    for (const auto& [first, last] : SolvingStrokes(Puzzle())) Stroke(first, last);
    // A failure here ends only this function; the calling test runs on unless it checks for it.
    ASSERT_TRUE(Puzzle().AreAllLinesFinished());
}

void PuzzleFixture::AwaitContinue() {
    constexpr double LongestReveal = 4;
    constexpr double Step = 0.1;
    // Gives up after about 4 seconds without failing. In ContinueHome it is then the Tap that
    // reports the missing button.
    for (double waited = 0; waited < LongestReveal && !IsShown("BtnContinue"); waited += Step) Wait(Step);
    Wait(0.6);
}

void PuzzleFixture::ContinueHome() {
    AwaitContinue();
    Tap("BtnContinue");
}

void PuzzleFixture::ScrollToCard(std::string_view card) {
    ScrollView& page = Game().Find("ActivityBoard/Sections").Object->Require<ScrollView>();
    const SceneObject& found = *page.Content().Find(card);
    // A card at y = -900 with a height of 400 gives 900 - 200 = 700; if the page ends at 650, it
    // stops there.
    page.SetOffset(std::min(-found.LocalPosition().y - found.Height() / 2, page.MaxOffset()));
    Game().RunFrames(1);
}

void PuzzleFixture::PlayThroughTutorial() {
    // Each inner list is one step, tapped in order without a pause. Cell0 to Cell15 each occur
    // exactly once, with ToggleXO switching the mark between groups.
    const std::vector<std::vector<std::string>> tapsByStep{
        {"BtnContinue"},
        {"ToggleXO"},
        {"Cell0", "Cell1", "Cell2", "Cell3"},
        {"Cell4", "Cell6", "Cell7"},
        {"Cell8", "Cell9", "Cell11"},
        {"ToggleXO"},
        {"Cell15", "Cell5", "Cell12", "Cell10", "Cell13"},
        {"ToggleXO"},
        {"Cell14"},
        {"BtnFinish"},
    };
    for (size_t step = 0; step < tapsByStep.size(); ++step) {
        // Waiting comes before the shot, so that the picture and its text check meet the new
        // step's text.
        Wait(BannerSeconds);
        Shot(fmt::format("tutorial-{}", step));
        for (const std::string& target : tapsByStep[step]) Tap(target);
    }
}

void PuzzleFixture::FollowHintTutorial() {
    int step = 0;
    for (const char* target : {"ToggleTip", "Row1", "Col1", "ToggleTip"}) {
        Wait(BannerSeconds);
        Shot(fmt::format("hint-tutorial-{}", step++));
        Tap(target);
    }
}

}  // namespace tallygrid
