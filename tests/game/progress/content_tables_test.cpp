/*
 * Checks how content tables become records when the client starts, and how faulty content is
 * reported. Each test edits cells first and starts the client afterwards, since the tables are
 * read at start-up. Failed starts must also leave the stored save as it was.
 */
#include "game/progress/content_tables.h"

#include <gmock/gmock.h>

#include "framework/localization/localization.h"
#include "support/game_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ContentTablesTest = GameFixture;

TEST_F(ContentTablesTest, OptionalColumnsAndListsAreRead) {
    // A bar separates the entries of a list or position. A plain number makes a list of one, so 0
    // gives {0}, while null or empty text gives an empty list.
    SetCell("Level_Adventure", 2, "Pos", "-120.5|40");
    SetCell("Level_Adventure", 2, "LevelLast", 0);
    SetCell("Level_Adventure", 2, "LevelNext", "3|4");
    SetCell("Level_Adventure", 3, "LevelNext", JNull());
    // A 2 reads as false here, so not every nonzero number means true.
    SetCell("Level_Adventure", 3, "IsMain", 2);
    SetCell("Box_Adventure", 2, "RateList", "");
    StartClient();

    const LevelData& fork = *Game().GetActivityAdventureLevelData(2);
    EXPECT_EQ(fork.Pos, Vec2(-120.5f, 40));
    EXPECT_THAT(fork.LevelLast, ElementsAre(0));
    EXPECT_THAT(fork.LevelNext, ElementsAre(3, 4));
    EXPECT_TRUE(fork.IsMain);
    EXPECT_EQ(fork.AdventureReward_IAP, AdventureRewardType::Medium);
    EXPECT_TRUE(Game().GetActivityAdventureLevelData(3)->LevelNext.empty());
    EXPECT_FALSE(Game().GetActivityAdventureLevelData(3)->IsMain);
    EXPECT_EQ(Game().GetActivityProLevelData(1)->Piece, 0);
    EXPECT_TRUE(Game().GetAdventureBoxData(2)->RateList.empty());
    // An ID without a row gives a null pointer, which callers have to expect.
    EXPECT_EQ(Game().GetLevelData(0), nullptr);
    EXPECT_EQ(Game().GetPuzzleInfo(3), nullptr);
}

TEST_F(ContentTablesTest, RowsKeepTheTablesOrderAndRecordsTheirIDs) {
    // With the two IDs swapped, the data list still follows the rows and starts with ID 2, while
    // the info list is sorted and starts with ID 1.
    SetCell("Puzzle", 1, "ID", 2);
    SetCell("Puzzle", 2, "ID", 1);
    StartClient();
    EXPECT_EQ(Game().GetAllPuzzleData().front()->ID, 2);
    EXPECT_EQ(Game().GetAllPuzzleInfo().front()->Data->ID, 1);
}

TEST_F(ContentTablesTest, TitlesFollowTheLanguageAtStartUp) {
    const struct {
        LanguageEnum Language;
        const char* Puzzle;
        const char* Task;
    } cases[] = {{LanguageEnum::en, "Title", "Title"},
                 {LanguageEnum::zh, "标题", "标题"},
                 {LanguageEnum::zht, "標題", "標題"},
                 {LanguageEnum::fr, "Title", "标题"}};
    for (const auto& titles : cases) {
        // The language must be set before the start, because titles are chosen then.
        Localization::SetLanguage(titles.Language);
        StartClient();
        EXPECT_EQ(Game().GetPuzzleData(1)->Title, titles.Puzzle);
        EXPECT_EQ(Tasks().GetTaskData(1)->Title, titles.Task);
        QuitGame();
    }
}

TEST_F(ContentTablesTest, BadContentStopsStartUpNamesItsPlaceAndLeavesTheSave) {
    // Each case spoils one cell of row 2: a word for a number, an ID already used by row 1, an ID
    // past the last, half a position, a list ending in a bar, two rates where three are needed, a
    // number for a text, and a reward that no item matches.
    const struct {
        const char* Table;
        const char* Column;
        JToken Value;
        const char* Complaint;
    } cases[] = {
        {"Level", "Size", "big", "Size"},
        {"Level", "ID", 1, "the key 1 occurs twice"},
        {"Jigsaw", "ID", 3, "ID: 3 is outside 1 to 2"},
        {"Level_Picture", "Pos", "0.5", "Pos"},
        {"Level_Adventure", "LevelNext", "3|", "LevelNext"},
        {"Box_Adventure", "RateList", "60|40", "RateList: 3 entries"},
        {"Item", "Name", 7, "Name"},
        {"WeeklyTask", "Reward_id", 9, "Reward_id: there is no item 9"},
    };
    const std::string save = R"({"ModGame":{"GuideState":2}})";
    WriteSave(save);
    for (const auto& bad : cases) {
        // Fresh tables keep the fault of one case from showing up in the next.
        Tables = SmallTables();
        SetCell(bad.Table, 2, bad.Column, bad.Value);
        EXPECT_THAT(StartUpFailure(),
                    HasSubstr(fmt::format("table {}, row 2: {}", bad.Table, bad.Complaint)));
        // An unchanged save shows that start-up failed before anything was written over it.
        EXPECT_EQ(ReadSave().ToString(), save);
    }

    Tables = SmallTables();
    Tables["Box_Adventure"]["Columns"].AsArray().Remove("RateList_Key");
    EXPECT_THAT(StartUpFailure(), HasSubstr("RateList_Key: the column is missing"));
    // The column above is still missing, yet the absent table is what gets reported.
    Tables.Remove("Level_Pro");
    EXPECT_THAT(StartUpFailure(), HasSubstr("Level_Pro"));
}

}  // namespace
}  // namespace tallygrid
