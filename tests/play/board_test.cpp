/*
 * Plays puzzles on the real board through taps and strokes and compares the marks with drawn rows,
 * where # is filled, x is crossed and a dot is empty. Cells are given as row, then column. Tests
 * of the rules share one small picture with starter crosses off, so that marks come only from the
 * player, from hints or from finished lines. Undo, cleaning, leaving and winning are checked on
 * the same marks, because each of them has to respect what hints revealed.
 */
#include "client/core/client.h"
#include "engine/graphics/text.h"
#include "game/items/bag_module.h"
#include "game/progress/game_module.h"
#include "play/puzzle_fixture.h"
#include "puzzle/board/block_manager.h"
#include "puzzle/play/game_board.h"
#include "screens/home/home_flags.h"
#include "screens/widgets/mod_data.h"

namespace tallygrid {
namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int Heart = GameModule::GuideLevelIndex;

LevelInfo& RecordOf(int level) {
    return *Client::Ins->Game->GetLevelInfo(level);
}

class EverySide : public PuzzleFixture, public testing::WithParamInterface<int> {};

TEST_P(EverySide, IsPlayedToTheWin) {
    const int side = GetParam();
    LaunchAtHome(JObject{{"ModGame", JObject{{"IsAutoFillX", true}}}});
    const int level = LevelOfSide(side);
    OpenLevel(level);

    // The zoom switch belongs to boards of 20 cells and more. The clue strips are compared with
    // the farthest cell of their line, where a wrong cell size would add up to the largest error.
    EXPECT_EQ(IsShown("ToggleZoom"), side >= 20);
    EXPECT_NEAR(CenterOf("Row1").y, CenterOfCell({1, side - 1}).y, 0.1);
    EXPECT_NEAR(CenterOf(fmt::format("Col{}", side - 1)).x, CenterOfCell({1, side - 1}).x, 0.1);
    // The correct cells of the middle row, row 2 of 5, are filled first, so that the picture taken
    // shows a board under way with a finished line.
    for (const BLpoint cell : Puzzle().Answer().Cells()) {
        if (cell.x == side / 2 && Puzzle().Answer()[cell]) TapCell(cell);
    }
    Wait(0.6);
    Shot(fmt::format("board-{}", side));
    SolveLevel();

    EXPECT_TRUE(RecordOf(level).isCompleted);
}
INSTANTIATE_TEST_SUITE_P(Board, EverySide, testing::Values(5, 8, 10, 12, 15, 20, 25, 30, 35));

// On this picture:  .#.#.
//                   #####
//                   #####
//                   .###.
//                   ..#..
class Board : public PuzzleFixture {
protected:
    // The 1000 coins pay for ten hints, more than a test here buys. Automatic crosses stay off
    // unless asked for, so that they do not blur what a stroke did.
    void OpenHeart(bool crossesFinishedLines = false) {
        LaunchAtHome(
            JObject{{"ModGame", JObject{{"IsAutoFillX", crossesFinishedLines}, {"IsHintX", false}}}});
        Coins().SetAmount(1000, false);
        OpenLevel(Heart);
    }

    void BuyHints(std::initializer_list<const char*> strips) {
        // Strips sell hints only in tip mode, so the switch is tapped before and after; leaving it
        // on would make later strokes do nothing.
        Tap("ToggleTip");
        for (const char* strip : strips) Tap(strip);
        Tap("ToggleTip");
    }

    void Clean(const char* button) {
        Tap("BtnClean");
        Wait(0.4);
        Shot(fmt::format("board-clean-{}", button));
        Tap(button);
    }

    // Grey is read from the strip's background and the hint from the colour of its clue text, so
    // the two looks are independent of each other.
    bool IsGrey(const char* strip) {
        return Game().Find(strip).Object->Require<Image>().GetColor() == ModData::Ins()->color_grey;
    }

    bool IsHinted(const char* strip) {
        const Text& clues = *Game().Find(strip).Object->GetComponentInChildren<Text>();
        return clues.GetColor() == ModData::Ins()->color_TipGreen;
    }
};

TEST_F(Board, TheFirstChangedCellDecidesWhatAStrokeDoes) {
    OpenHeart();
    TapCell({0, 2});
    TapCell({1, 2});
    // The first cell is empty, so the stroke fills and passes over the filled cell in the middle.
    // The next stroke starts on a filled cell and therefore clears.
    Stroke({0, 0}, {0, 4});
    Stroke({1, 2}, {1, 0});
    EXPECT_THAT(Marks(), ElementsAre("#####", ".....", ".....", ".....", "....."));

    Tap("ToggleXO");
    // In cross mode the filled cell {0, 1} is skipped, so {1, 1} is the first to change and the
    // stroke crosses. The last of these strokes starts on that cross and so removes it without
    // crossing the empty cells after it.
    Stroke({0, 1}, {3, 1});
    Stroke({2, 4}, {2, 0});
    Stroke({1, 1}, {1, 4});
    EXPECT_THAT(Marks(), ElementsAre("#####", ".....", "xxxxx", ".x...", "....."));

    Tap("ToggleXO");
    Stroke({2, 3}, {0, 3});
    EXPECT_THAT(Marks(), ElementsAre("#####", "...#.", "xxxxx", ".x...", "....."));
}

// Nothing taps it today, but opening the board again over itself must not break the level under way.
TEST_F(Board, OpeningTheBoardAgainKeepsTheLevelPlayable) {
    OpenHeart();
    TapCell({0, 1});
    GameBoard::Show(false);
    Wait(0.6);
    EXPECT_EQ(std::ranges::count(Screens(), "UI/GameBoard"), 1);
    TapCell({0, 3});
    EXPECT_THAT(Marks(), ElementsAre(".#.#.", ".....", ".....", ".....", "....."));
    SolveLevel();
    EXPECT_TRUE(RecordOf(Heart).isCompleted);
}

TEST_F(Board, AStrokeKeepsToItsLineAndChangesEachCellOnce) {
    OpenHeart();
    Game().Down(0, CenterOfCell({1, 0}));
    // The second cell fixes the stroke to row 1, so {3, 3} counts as {1, 3} and fills the row up
    // to there. Going back to the start changes nothing again.
    for (const BLpoint cell : {BLpoint{1, 1}, {3, 3}, {1, 0}}) Game().Move(0, CenterOfCell(cell));
    Game().Up(0);
    // A stroke that begins on a clue strip marks no cell.
    Drag(CenterOf("Row4"), CenterOfCell({4, 4}));

    EXPECT_THAT(Marks(), ElementsAre(".....", "####.", ".....", ".....", "....."));
}

TEST_F(Board, FinishedLinesAreGreyedAndCrossedUntilTheyAreBroken) {
    OpenHeart(true);
    TapCell({0, 1});
    // One of the two runs is in place, so its number alone turns grey. Once the line is finished
    // the whole strip is grey and the text is plain again.
    EXPECT_EQ(TextOf("Row0"), "<color=grey>1</color> 1");

    TapCell({0, 3});
    Stroke({1, 0}, {2, 0});
    EXPECT_EQ(TextOf("Row0"), "1 1");
    EXPECT_TRUE(IsGrey("Row0") && IsGrey("Col0"));
    EXPECT_THAT(Marks(), ElementsAre("x#x#x", "#....", "#....", "x....", "x...."));

    TapCell({0, 3});
    EXPECT_FALSE(IsGrey("Row0"));
    // Breaking the row takes back its crosses at columns 2 and 4. The one at column 0 stays,
    // because the finished first column needs it as well.
    EXPECT_EQ(Marks()[0], "x#...");
}

TEST_F(Board, UndoAndRedoTakeWholeStrokesWithTheirCrosses) {
    OpenHeart(true);
    Stroke({3, 1}, {3, 3});
    Stroke({1, 0}, {1, 2});
    Tap("BtnUndo");
    EXPECT_THAT(Marks(), ElementsAre(".....", ".....", ".....", "x###x", "....."));

    // In fill mode a tap on a cross changes nothing and must not become a step of its own. The
    // undo that follows therefore takes back the stroke in row 3 and the crosses it brought.
    TapCell({3, 0});
    Tap("BtnUndo");
    EXPECT_THAT(Marks(), Each("....."));
    EXPECT_FALSE(IsGrey("Row3"));
    EXPECT_TRUE(IsShown("BtnUndo/Cannot") && IsShown("BtnClean/Cannot") && IsShown("BtnRedo/Can"));

    Tap("BtnRedo");
    EXPECT_TRUE(IsGrey("Row3"));
    // A new mark drops the steps that could still be redone, so the redo after it does nothing.
    TapCell({0, 1});
    Tap("BtnRedo");
    EXPECT_THAT(Marks(), ElementsAre(".#...", ".....", ".....", "x###x", "....."));
}

TEST_F(Board, AHintRevealsAndLocksALineForItsPrice) {
    OpenHeart();
    TapCell({0, 0});
    Stroke({3, 1}, {3, 3});
    Tap("Row0");
    EXPECT_EQ(Coins().Amount, 1000);

    Tap("ToggleTip");
    // Two of these four taps cost coins: the second on Row0 repeats a hint, and Row3 is finished
    // already. That leaves 1000 - 200 = 800.
    for (const char* strip : {"Row0", "Row0", "Row3", "Col2"}) Tap(strip);
    // Cells, undo and the way back do not respond in tip mode.
    TapCell({4, 0});
    Tap("BtnUndo");
    Tap("BtnBack");
    Shot("board-tip-mode");
    Tap("ToggleTip");
    // The hinted cell {0, 1} is locked, so {1, 1} is the first cell that can change and the stroke
    // fills it instead of clearing.
    Stroke({0, 1}, {1, 1});

    EXPECT_THAT(Marks(), ElementsAre("x#x#x", ".##..", "..#..", ".###.", "..#.."));
    EXPECT_EQ(Coins().Amount, 800);
    EXPECT_TRUE(IsHinted("Row0") && IsHinted("Col2") && IsGrey("Row4") && !IsHinted("Row3"));

    // The three undos take back the stroke, the hint for Col2 and the hint for Row0, and the redo
    // restores the last of these. Cells of Col2 can then be filled by hand again. Undoing pays
    // nothing back and redoing costs nothing.
    for (const char* button : {"BtnUndo", "BtnUndo", "BtnUndo", "BtnRedo"}) Tap(button);
    TapCell({1, 2});
    EXPECT_THAT(Marks(), ElementsAre("x#x#x", "..#..", ".....", ".###.", "....."));
    EXPECT_TRUE(IsHinted("Row0") && !IsHinted("Col2"));
    EXPECT_EQ(Coins().Amount, 800);
}

TEST_F(Board, ALineWhoseHintIsUndoneLosesTheLookOfOne) {
    OpenHeart();
    TapCell({4, 0});
    BuyHints({"Row4"});
    Tap("BtnUndo");

    // Grey follows the clue, not the picture: the undo brings back one filled cell in the wrong
    // place, and that satisfies a clue of 1.
    EXPECT_TRUE(IsGrey("Row4"));
    EXPECT_FALSE(IsHinted("Row4"));
}

TEST_F(Board, AHintNeedsAHundredCoins) {
    OpenHeart();
    // One hint leaves 99, a single coin short of the next, which must then reveal nothing.
    Coins().SetAmount(199, false);
    Tap("ToggleTip");
    Tap("Row1");
    Tap("Row2");
    Wait(0.5);

    EXPECT_EQ(Coins().Amount, 99);
    EXPECT_THAT(Marks(), ElementsAre(".....", "#####", ".....", ".....", "....."));
    EXPECT_TRUE(IsTextShown("Not enough coins"));
    EXPECT_TRUE(IsOpen("UI/ShopTipsDialog"));
}

TEST_F(Board, ACleanKeepsOrDropsTheHintsAndCanBeUndone) {
    OpenHeart();
    Stroke({2, 0}, {2, 4});
    Tap("BtnClean");
    Wait(0.4);
    Game().Key("Escape");
    EXPECT_EQ(Marks()[2], "#####");
    // Without hints the dialog is answered with one plain button. Once there are some, the choice
    // is between keeping them and clearing everything.
    Clean("BtnClear");
    EXPECT_THAT(Marks(), Each("....."));

    Tap("BtnUndo");
    BuyHints({"Col0"});
    Clean("BtnRetainTip");
    EXPECT_THAT(Marks(), ElementsAre("x....", "#....", "#....", "x....", "x...."));

    Clean("BtnClearAll");
    EXPECT_THAT(Marks(), Each("....."));
    EXPECT_FALSE(IsGrey("Col0"));
    Tap("BtnUndo");
    EXPECT_TRUE(IsHinted("Col0"));
}

TEST_F(Board, ACleanThatLeavesThePictureWins) {
    OpenHeart();
    TapCell({4, 0});
    // The hints complete the picture, but the stray cell in row 4 still stands against it.
    // Removing that cell has to trigger the win check just as a stroke would.
    BuyHints({"Row0", "Row1", "Row2", "Row3", "Col2"});
    EXPECT_FALSE(RecordOf(Heart).isCompleted);

    Clean("BtnRetainTip");

    EXPECT_TRUE(RecordOf(Heart).isCompleted);
}

TEST_F(Board, IgnoresTheRestOfTheStrokeThatWins) {
    OpenHeart();
    BuyHints({"Row0", "Row1", "Row2", "Row3"});
    // The first cell of this stroke completes the picture. The cells after it, and the tap on the
    // finished board, must leave the winning marks alone; the stored state of the level is
    // dropped.
    Stroke({4, 2}, {4, 4});
    TapCell({4, 2});

    EXPECT_EQ(Marks()[4], "..#..");
    EXPECT_TRUE(RecordOf(Heart).isCompleted);
    EXPECT_FALSE(RecordOf(Heart).blockState);
}

TEST_F(Board, ALevelThatWasLeftResumesWithoutItsHistory) {
    OpenHeart();
    BuyHints({"Row0"});
    Stroke({1, 0}, {1, 4});
    const std::vector<std::string> left = Marks();
    // Empties the calls collected so far, so the check below sees only what leaving the level
    // reports.
    Game().TakeHostCalls();

    Game().Key("Escape");
    EXPECT_THAT(Screens(), ElementsAre("UI/MainBoard", "UI/TopPanel"));
    EXPECT_THAT(Game().TakeHostCalls().ToString(), HasSubstr("Level_Failed"));
    EXPECT_EQ(HomeFlags::ExitGameCount, 1);

    Restart();
    OpenLevel(Heart);
    // Marks and hints are restored, but the undo history is not. The board can still be cleaned,
    // because that depends on the marks.
    EXPECT_EQ(Marks(), left);
    EXPECT_TRUE(IsHinted("Row0") && IsGrey("Row1") && IsShown("BtnUndo/Cannot") && IsShown("BtnClean/Can"));
}

TEST_F(Board, LeavingOffersTheSuperGiftAfterThreeWins) {
    OpenHeart();
    Client::Ins->Game->LevelPassTimes = 3;
    Tap("BtnBack");

    EXPECT_TRUE(IsOpen("UI/MainBoard") && IsOpen("UI/SuperGiftDialog"));
}

TEST_F(Board, OnlyANormalLevelIsTheGuidedOne) {
    LaunchAtHome(JObject{{"ModGame", JObject{{"GuideState", 1}}}});
    OpenLevel(Heart, LevelType::Challenge);

    EXPECT_THAT(Screens(), ElementsAre("UI/GameBoard", "UI/TopPanel"));
    EXPECT_GT(Puzzle().Size(), 0);
}

TEST_F(Board, StarterCrossesAppearOnAStartedLevelOnceTheyAreSwitchedOn) {
    LaunchAtHome(JObject{{"ModGame", JObject{{"IsHintX", false}}}});
    const int level = LevelOfSide(15);
    RecordOf(level).PuzzleIndex = 1;
    OpenLevel(level);
    // Leaving stores the level as started without crosses, so those seen on the next opening come
    // from the switch and not from a fresh board.
    Tap("BtnBack");

    Client::Ins->Game->ChangeIsHintX(true);
    HomeFlags::SetIsFirstOpen(true);
    OpenLevel(level);

    EXPECT_THAT(Marks(), Contains(HasSubstr("x")));
    // Crosses must stand on exactly the cells chosen as starters: none missing and none extra.
    for (const BLpoint cell : Puzzle().Answer().Cells()) {
        EXPECT_EQ(Puzzle().BlockTypes()[cell] == BlockType::X, Puzzle().IsReduceDiffX(cell));
    }
    Wait(1.1);
    EXPECT_FALSE(HomeFlags::IsGuideOpen);
}

TEST_F(Board, ALevelThatCannotBeBuiltIsLoggedAndCanBeLeft) {
    LaunchAtHome();
    const std::string heart = RecordOf(Heart).Data->Path;
    const struct {
        LevelData Row;
        LevelType Type;
        std::string Error;
    } cases[] = {
        {{.ID = Heart, .Size = 8, .Path = heart}, LevelType::Normal, "地图文本行数错误"},
        {{.ID = Heart, .Size = 7, .Path = heart}, LevelType::Normal, "no board of side 7"},
        {{.ID = Heart, .Size = 5, .Path = "lost"}, LevelType::Normal, "LevelData/lost is missing"},
        {{.ID = Heart, .Size = 5, .Path = heart}, static_cast<LevelType>(9), "关卡类型错误！"},
    };
    for (const auto& level : cases) {
        Client::Ins->Game->CurrentLevelData = &level.Row;
        Client::Ins->Game->CurrentLevelType = level.Type;
        GameBoard::Show(false);
        // Long enough after the last Back that this one is not taken for its second click.
        Wait(0.3);

        EXPECT_THAT(Game().TakeLog().Errors, ElementsAre(HasSubstr(level.Error)));
        EXPECT_FALSE(IsShown("Cell") || IsShown("ToggleTip"));
        Tap("BtnBack");
        EXPECT_FALSE(IsOpen("UI/GameBoard"));
    }
    // The module points at a row of the local array, so it has to let go before the array ends
    // with the test.
    Client::Ins->Game->CurrentLevelData = nullptr;
}

TEST_F(Board, AWipeFadesTheCellsDiagonalByDiagonal) {
    OpenHeart();
    BlockManager& board = *GameBoard::Ins()->Board();
    const auto opacityOf = [&](BLpoint cell) {
        return board.GetOneBlock(cell).Object().Find("Black")->Require<Image>().Alpha();
    };
    int completions = 0;

    // The wipe begins at the corner {0, 4} and runs down and to the left: that cell has gone when
    // the middle one is still solid. The callback comes once, between 0.95 and 1.05 seconds, after
    // the last diagonal.
    board.DisappearBlocks(false, [&] { ++completions; });
    Wait(0.35);
    EXPECT_EQ(opacityOf({0, 4}), 0);
    EXPECT_EQ(opacityOf({2, 2}), 1);
    Wait(0.6);
    EXPECT_EQ(completions, 0);
    Wait(0.1);
    EXPECT_EQ(completions, 1);

    // The wipe from two sides is shorter, and its callback has come by 0.65 seconds. The lambdas
    // hold the counter by reference, so both wipes must end within the test.
    board.DisappearBlocksTwoWay(true, [&] { ++completions; });
    Wait(0.65);
    EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace tallygrid
