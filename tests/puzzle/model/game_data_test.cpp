/*
 * Tests the model of a puzzle: reading a picture into its answer and clues, judging a line, and
 * keeping a game in the record of its level. Parsed reads the picture and then derives the clues;
 * the cells follow from InitBlockData for a new board or InitSaveData for one tied to a record.
 * Tests of GameDataRecord share a record that Open both reads and changes, so the order of the
 * calls matters there.
 */
#include "puzzle/model/game_data.h"

#include <gmock/gmock.h>

#include "engine/platform/plain_text.h"
#include "game/progress/content_tables.h"
#include "game/progress/level_info.h"
#include "support/log_capture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Its third row and its last column are empty; 9 cells are.
constexpr std::string_view Picture = "TTTUoTUTUoUUUUoTTUU";
// 7 cells are empty. 7 x 0.35 makes 2.45 in single precision, but 2.4499... in double.
constexpr std::string_view SevenEmpty = "TTTUoTUTUoTUUUoTTTU";

GameData Parsed(std::string_view text) {
    const std::vector<std::string> rows = plain_text::Split(text, GameData::RowSeparator);
    GameData game(static_cast<int>(rows.size()));
    // ASSERT_TRUE cannot be used here, because it needs a function that returns nothing.
    EXPECT_TRUE(game.AnalyzeMap(rows));
    game.InitLimitStr();
    return game;
}

// A puzzle whose first row has the answer `answer` and is played as `cells`: # filled, x crossed.
GameData WithFirstRow(const std::string& answer, const std::string& cells) {
    // The rows below are left empty just to make the picture square, as AnalyzeMap refuses other
    // shapes. The answer "TT" becomes "TTo..".
    std::string text = answer;
    for (size_t row = 1; row < answer.size(); ++row) text += "o" + std::string(answer.size(), '.');
    GameData game = Parsed(text);
    game.InitBlockData();
    // A cell given as '.' keeps what InitBlockData made of it: AutoX where the answer has an empty
    // column, as in the third column of "TT.TT.....", and Empty elsewhere.
    for (int col = 0; col < game.Size(); ++col) {
        if (cells[col] != '.')
            game.SetBlockType({0, col}, cells[col] == '#' ? BlockType::Black : BlockType::X);
    }
    return game;
}

TEST(GameData, DerivesCluesAndCrossesEmptyLines) {
    GameData game = Parsed(Picture);
    game.InitBlockData();

    // Row clues are joined by spaces and column clues by line breaks. The first column reads T, T,
    // U, T, hence 2 above 1. A line without filled cells has the clue 0.
    EXPECT_THAT(game.row_NumStr, ElementsAre("3", "1 1", "0", "2"));
    EXPECT_THAT(game.col_NumStr, ElementsAre("2\n1", "1\n1", "2", "0"));
    for (const BLpoint cell : game.BlockTypes().Cells()) {
        // The x of a point is its row and the y its column.
        EXPECT_EQ(game.BlockTypes()[cell], cell.x == 2 || cell.y == 3 ? BlockType::AutoX : BlockType::Empty);
    }
}

TEST(GameData, RefusesAPictureThatIsNoSquareOfItsSize) {
    LogCapture log;
    // For size 2 the first text splits into three rows, the last of them empty, and the second
    // into one. The other two have the right number of rows, but the second row is one cell short
    // or, with the line break, one too long.
    for (const char* text : {"TToTTo", "TT", "TToT", "TToTT\n"}) {
        EXPECT_FALSE(GameData(2).AnalyzeMap(plain_text::Split(text, GameData::RowSeparator))) << text;
    }
    EXPECT_THAT(log.Errors,
                ElementsAre("地图文本行数错误", "地图文本行数错误", "地图文本列数错误", "地图文本列数错误"));
}

TEST(GameData, TestsALineAgainstItsCluesAndItsAnswer) {
    // IsFinished compares runs with clues, IsCorrect compares cells with the answer: "..##....##"
    // has the runs 2 and 2 of "TT.TT.....", but in other places. Marks has one entry per clue, 1
    // where a run is taken to meet it, and is all 0 for a finished line. A lone run of 2 goes to
    // the first clue while the other still fits on its right: ".....##..." leaves a gap and two
    // cells, "......##.." does not and marks the second.
    const struct {
        std::string Answer;
        std::string Cells;
        bool IsFinished;
        bool IsCorrect;
        std::vector<int> Marks;
    } cases[] = {
        {"TT.TT.....", "##x##xxxxx", true, true, {0, 0}},
        {"TT.TT.....", "..##....##", true, false, {0, 0}},
        {"TT.TT.....", "##........", false, false, {1, 0}},
        {"TT.TT.....", "...##.....", false, false, {1, 0}},
        {"TT.TT.....", ".....##...", false, false, {1, 0}},
        {"TT.TT.....", "......##..", false, false, {0, 1}},
        {"TT.TT.....", "#.......##", false, false, {0, 1}},
        {"TT.TT.....", "##.##.#...", false, false, {0, 0}},
        {"T.TT.TTT..", "#.##.#....", false, false, {1, 1, 0}},
        {"T.TT.TTT..", "#..#...###", false, false, {1, 0, 0}},
        {"T.TT.TTT..", "....##.###", false, false, {0, 1, 1}},
        {"TTT..", "##...", false, false, {0}},
        {".....", ".x...", true, true, {0}},
        {".....", ".#...", false, false, {0}},
    };
    for (const auto& line : cases) {
        SCOPED_TRACE(line.Answer + " played as " + line.Cells);
        const GameData game = WithFirstRow(line.Answer, line.Cells);
        std::vector<int> marks;
        EXPECT_EQ(game.IsFinish_OneRow(0, marks), line.IsFinished);
        EXPECT_EQ(marks, line.Marks);
        EXPECT_EQ(game.IsCorrect_OneRow(0), line.IsCorrect);
    }
}

class GameDataRecord : public testing::Test {
protected:
    GameDataRecord() {
        Row.ID = 1;
        Row.Difficulty = 1;
        Record.PuzzleIndex = 1;
        Puzzle.Difficulty1_StuffProportion = 0.5f;
    }

    // The first call on an empty record chooses the reducer cells and stores them with the option;
    // later calls find them there.
    GameData Open(ReducerOptions options = {}, bool isReplay = false, std::string_view picture = Picture) {
        options.Puzzle = &Puzzle;
        GameData game = Parsed(picture);
        game.InitSaveData(Record, isReplay, options);
        return game;
    }

    int CountStored(std::initializer_list<int> codes) const {
        int count = 0;
        for (const LevelInfo::CellRow& row : Record.blockState.value()) {
            for (const int code : codes) count += static_cast<int>(std::ranges::count(row, code));
        }
        return count;
    }

    LogCapture Log;
    LevelData Row;
    // Must stay below Row, since members are built in the order they are declared and this one is
    // made from Row.
    LevelInfo Record{Row};
    PuzzleData Puzzle;
};

TEST_F(GameDataRecord, PicksReducerCellsAndCrossesThemOnlyWithTheOption) {
    Open({.IsHintX = true});
    EXPECT_EQ(CountStored({1026}), 5);

    // A new record is needed, as the old one would bring back its option and its cells.
    Record = LevelInfo(Row);
    Record.PuzzleIndex = 1;
    const GameData game = Open();
    EXPECT_EQ(CountStored({1024, 1027}), 5);
    EXPECT_EQ(CountStored({2, 1026}), 0);
    for (const BLpoint cell : game.Answer().Cells())
        EXPECT_FALSE(game.Answer()[cell] && game.IsReduceDiffX(cell));
}

TEST_F(GameDataRecord, CountsReducerCellsByLevelAndShare) {
    // The counts fit a product rounded to one decimal and then to a whole number: 9 x 0.273 =
    // 2.457 becomes 2.5 and 3, while 9 x 0.27 = 2.43 becomes 2.4 and 2. A share of 1.5 asks for
    // more than the 9 empty cells, so it is cut to 9 with a warning.
    const struct {
        int ID;
        int PuzzleIndex;
        int Difficulty;
        float Share;
        int Count;
        std::string_view Picture = tallygrid::Picture;
    } cases[] = {
        {1, 1, 1, 0.273f, 3},
        {1, 1, 1, 0.27f, 2},
        {1, 1, 1, 1.5f, 9},
        {1, 1, 1, 0.35f, 3, SevenEmpty},
        {1, 0, 1, 0.5f, 0},
        {1, 1, 6, 0.5f, 0},
        {ContentTables::GuideLevelIndex, 1, 1, 0.5f, 0},
    };
    for (const auto& level : cases) {
        Row.ID = level.ID;
        Row.Difficulty = level.Difficulty;
        Record.PuzzleIndex = level.PuzzleIndex;
        Puzzle.Difficulty1_StuffProportion = level.Share;
        // Without this the next call would restore the cells of the case before instead of
        // choosing new ones.
        Record.ClearSaveData();
        Open({}, false, level.Picture);
        EXPECT_EQ(CountStored({1024, 1027}), level.Count) << level.Share;
    }
    EXPECT_THAT(Log.Warnings, ElementsAre("降低难度的X的数量大于总数，请检查关卡参数"));
}

TEST_F(GameDataRecord, KeepsTheOptionOfTheFirstOpeningUnlessSwitchedOrReplayed) {
    Open({.IsHintX = true});
    Open({.IsHintX = false});
    EXPECT_TRUE(Record.isHintOpen);
    // When both switches are set, off wins.
    Open({.WasSwitchedOn = true, .WasSwitchedOff = true});
    EXPECT_FALSE(Record.isHintOpen);
    Open({.WasSwitchedOn = true});
    EXPECT_TRUE(Record.isHintOpen);
    // A replay takes the option as it is given and ignores that it was switched on.
    Open({.IsHintX = false, .WasSwitchedOn = true}, true);
    EXPECT_FALSE(Record.isHintOpen);
}

TEST_F(GameDataRecord, RestoresWhatItSaved) {
    GameData played = Open({.IsHintX = true});
    played.SetBlockType({0, 1}, BlockType::Black);
    played.SetUseTip(BoardLine::Col(2), true);
    played.SaveGameData(Record);

    const GameData restored = Open();

    EXPECT_EQ(restored.BlockTypes(), played.BlockTypes());
    EXPECT_TRUE(restored.UseTip(BoardLine::Col(2)));
    EXPECT_FALSE(restored.UseTip(BoardLine::Row(2)));
    for (const BLpoint cell : played.Answer().Cells()) {
        EXPECT_EQ(restored.IsReduceDiffX(cell), played.IsReduceDiffX(cell));
    }
    EXPECT_THAT(Log.Errors, IsEmpty());
}

TEST_F(GameDataRecord, KeepsWhatItCanOfADamagedRecordAndMendsItOnSaving) {
    const std::vector<int> row{1, 0, 0, 0};
    const std::vector<bool> hinted(4, true);
    // Too few rows discard the whole board. A row of the wrong length ends the reading: the third
    // is damaged, and the filled cell of the intact fourth is lost too, which leaves 2. A damaged
    // list of tips costs no cells, but the tips of both directions are dropped.
    const struct {
        std::vector<LevelInfo::CellRow> Cells;
        std::vector<bool> RowTips;
        std::vector<bool> ColTips;
        std::string Error;
        int FilledCells;
    } cases[] = {
        {{row, row}, hinted, hinted, "关卡存档行数错误", 0},
        {{row, row, std::vector<int>{}, row}, hinted, hinted, "关卡存档列数错误", 2},
        {{row, row, row, row}, {true}, hinted, "行道具存档错误", 4},
        {{row, row, row, row}, hinted, {}, "列道具存档错误", 4},
    };
    for (const auto& damaged : cases) {
        Record.blockState = damaged.Cells;
        Record.row_TipState = damaged.RowTips;
        Record.col_TipState = damaged.ColTips;

        Open().SaveGameData(Record);

        EXPECT_EQ(CountStored({1}), damaged.FilledCells);
        EXPECT_FALSE(Open().HasAnyTip());
        // The record was opened twice but gave one error, so saving has mended it. The exchange
        // empties the log for the next case.
        EXPECT_THAT(std::exchange(Log.Errors, {}), ElementsAre(damaged.Error));
    }
}

}  // namespace
}  // namespace tallygrid
