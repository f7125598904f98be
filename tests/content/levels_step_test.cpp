/*
 * Checks how the game's tables become levels, mostly by spoiling sound data and looking for the
 * complaint that names the file and row. The real tables are read from the content folder, changed
 * in memory and handed to the check concerned. The last tests read the built assets instead, so
 * these must have been made beforehand. They check that tables, level texts, sprites and adventure
 * maps agree with each other.
 */
#include "content/levels_step.h"

#include <functional>
#include <set>
#include <tuple>

#include "content/grid_of.h"
#include "content/levels/level_checks.h"
#include "content/levels/line_solver.h"
#include "content/step_fixture.h"
#include "content/tables/adventure_map.h"
#include "content/tables/game_rules.h"
#include "content/tables/products_json.h"
#include "content/tables/table_checks.h"
#include "engine/platform/device.h"
#include "framework/tabledb/json_lite_db.h"
#include "support/throws.h"

namespace tallygrid::content {
namespace {

using testing::HasSubstr;

const std::filesystem::path Drawings = CONTENT_FOLDER "/drawings.txt";

// One wrong cell in the game's own tables.
struct Mistake {
    std::string Table;
    // IDs run from 1 without gaps, so the row is found at ID - 1.
    int ID;
    std::string Column;
    std::string Cell;
    // The text after the file and row, which ExpectEachFound puts in front.
    std::string Complaint;
};

void ExpectEachFound(const std::vector<Mistake>& mistakes, void (*check)(Tables&)) {
    const Tables sound = ReadTables(CONTENT_FOLDER);
    for (const Mistake& mistake : mistakes) {
        // Each mistake gets a fresh copy, so that an earlier one cannot be the cause of the
        // complaint.
        Tables tables = sound;
        Row& row = tables.at(mistake.Table).at(mistake.ID - 1);
        row.Set(mistake.Column, mistake.Cell);
        // The row number is that of the line in the file, which is not the ID, because a table may
        // have lines before its first row.
        const std::string expected =
            fmt::format("{}.csv:{}: {}", mistake.Table, row.At().Row, mistake.Complaint);
        EXPECT_THROW_MESSAGE(check(tables), ContentError, HasSubstr(expected));
    }
}

TEST(LevelsStep, PointsAtAMalformedTable) {
    const std::pair<const char*, const char*> cases[] = {
        {"# Empty.\nID, A", "T.csv: a table needs"},
        {"ID, A\n1, x\n\n3, x", "T.csv:4: ID must be 2"},
        {"ID, A\n1, x, y", "T.csv:2: the row has 3 cells for 2 columns"},
        {"A\n1", "T.csv:2: ID is missing"},
    };
    for (const auto& [source, complaint] : cases) {
        StepFixture step([](const Folders& folders) { ReadTable(folders.Content / "T.csv"); });
        step.Write("T.csv", source);
        EXPECT_THAT(step.Run(), HasSubstr(complaint));
    }
}

TEST(LevelsStep, PointsAtEachWrongCell) {
    // Each cell breaks one rule in an otherwise sound table. For example, the rates 30|30|30 sum
    // to 90 instead of 100, and in 0.5|50 the second number is not a fraction.
    ExpectEachFound(
        {
            {"Puzzle", 2, "LevelStartID", "105", "LevelStartID must be 106"},
            {"Puzzle", 2, "JigsawID", "1", "another puzzle has this jigsaw"},
            {"Puzzle", 1, "Difficulty5_StuffProportion", "25", "a proportion must be"},
            {"Level", 9, "Piece", "0", "Piece must be 1"},
            {"Level", 1, "Size", "11", "Size must be one of"},
            {"Level", 1, "Subject", "../x", "Subject may hold only"},
            {"Level", 1, "Reward_id", "3", "Reward_id must be from 1 to 2"},
            {"Level", 52, "Glyph", "1F34E", "a glyph is not recognisable"},
            {"Level_Picture", 3, "Pos", "0.5|50", "Pos must be two fractions"},
            {"Box_Adventure", 2, "RateList_Key", "30|30|30", "RateList_Key must sum to 100"},
            {"Box_Adventure", 2, "Diamond_RandomList", "1", "Diamond_RandomList must be as long"},
            {"Item", 2, "MaxAmount", "50", "MaxAmount must be 0"},
            {"WeeklyTask", 1, "TaskType", "Dance", "there is no task type"},
            {"WeeklyTask", 6, "TaskGoal", "5", "another task has this type and goal"},
            {"WeeklyTask", 13, "TaskType", "CompletePuzzle", "no task has the type \"AnyPayment\""},
        },
        [](Tables& tables) { MakeLevels(tables, Drawings); });
}

TEST(LevelsStep, PointsAtARuleOfAWholeTable) {
    // These rules need no single wrong cell, so a function changes a whole column. With every
    // chest at 1800 s, none waits longer than that.
    const std::tuple<const char*, std::function<void(Table&)>, const char*> cases[] = {
        {"Box_Adventure",
         [](Table& chests) {
             for (Row& chest : chests) chest.Set("Time", 1800);
         },
         "Box_Adventure.csv:7: some chest must wait longer than 1800 s"},
        {"WeeklyTask",
         [](Table& tasks) {
             for (Row& task : tasks) task.Set("RewardType", 1);
         },
         "WeeklyTask.csv:16: no task has the RewardType 2"},
    };
    for (const auto& [table, spoil, complaint] : cases) {
        Tables tables = ReadTables(CONTENT_FOLDER);
        spoil(tables.at(table));
        EXPECT_THROW_MESSAGE(CheckTables(tables), ContentError, HasSubstr(complaint));
    }
}

TEST(LevelsStep, PointsAtABrokenAdventureMap) {
    // In the sound map, 4 follows 3 and 5 follows 4. Putting 4 after 5 closes a loop that the
    // entry does not lead into, while 0 makes 4 an entry itself. Level 8 belongs after 6.
    ExpectEachFound(
        {
            {"Level_Adventure", 4, "LevelLast", "5", "the level cannot be reached"},
            {"Level_Adventure", 4, "LevelLast", "0", "the entry must be a main level"},
            {"Level_Adventure", 8, "LevelLast", "7", "LevelLast must be 6"},
            {"Level_Adventure", 2, "AdventureReward_IAP", "0", "AdventureReward_IAP must be from 1 to 5"},
        },
        [](Tables& tables) {
            // The linking works on one map at a time, so it gets the rows of the first map alone.
            LinkAdventureMap(std::span(tables.at("Level_Adventure")).first(LevelsPerMap));
        });
}

TEST(LevelsStep, PointsAtAWrongProduct) {
    // In the payload, a bar separates kinds of goods, each with its amount. "Coin 5" passes, so
    // the complaint names the second part.
    ExpectEachFound(
        {
            {"OfflineIAP", 2, "index", "0", "the shops have no free place"},
            {"OfflineIAP", 2, "payload", "Coin 5|Gold 5", "\"Gold 5\" is not a kind of goods"},
            {"OfflineIAP", 2, "payload", "", "payload is missing"},
            {"OfflineIAP", 2, "usPrice", "0", "a price must be above 0"},
        },
        [](Tables& tables) { ProductsJson(tables.at("OfflineIAP")); });
}

TEST(LevelsStep, RefusesRepeatedGridsAndSubjects) {
    const auto level = [](int row, const char* subject, char32_t glyph, const char* cells) {
        return Level{{"Level.csv", row}, row, subject, glyph, GridOf(cells)};
    };
    // A repeat is also found when mirrored or turned: the first grid is level 1 with left and
    // right swapped, the second is level 1 after a half turn. The other two share a grid that is
    // new, so that the complaint comes from the subject or the glyph.
    const std::pair<Level, const char*> cases[] = {
        {level(3, "dog", 0, "TTToUUToUUU"), "Level.csv:3: the grid repeats that of Level.csv:1"},
        {level(3, "dog", 0, "UUUoUUToTTT"), "Level.csv:3: the grid repeats that of Level.csv:1"},
        {level(3, "cat", 0, "TUToUTUoTUT"), "Level.csv:3: the subject occurs more than twice"},
        {level(3, "kitten", 7, "TUToUTUoTUT"), "Level.csv:3: this glyph is called \"cat\""},
    };
    for (const auto& [third, complaint] : cases) {
        const Level levels[] = {level(1, "cat", 7, "TTToTUUoUUU"), level(2, "cat", 0, "TTToUUUoUUU"), third};
        EXPECT_THROW_MESSAGE(CheckVariety(levels), ContentError, HasSubstr(complaint));
    }
}

TEST(LevelsStep, GuardsANewPlayersFirstLevels) {
    Tables tables = ReadTables(CONTENT_FOLDER);
    std::vector<Level> sound = MakeLevels(tables, Drawings);
    // Cuts off the levels of the other tables, which come after those of Level.
    sound.resize(tables.at("Level").size());
    // The first grid leaves its second row empty. In the second, the second row and column hold
    // all the filled cells, so hints there would leave nothing to solve. The third matters for its
    // side alone: at 20, level 42 becomes larger than level 67, which is played after it.
    const std::tuple<int, Grid, const char*> cases[] = {
        {52, GridOf("TTTTToUUUUUoTTTTToTTTTToUUUUU"), "second row and column must not be empty"},
        {52, GridOf("UTUUUoTTTTToUTUUUoUTUUUoUTUUU"), "the tutorial's hints solve the guided level"},
        {42, Grid(20), "a new player gets the smaller level 67 after this one"},
    };
    for (const auto& [id, grid, complaint] : cases) {
        std::vector<Level> levels = sound;
        levels[id - 1].Answer = grid;
        EXPECT_THROW_MESSAGE(CheckPuzzleLevels(levels), ContentError, HasSubstr(complaint));
    }

    // Too few drawn by hand: all but one of size 8 become larger.
    bool keptOne = false;
    for (Level& level : sound) {
        // The first levels keep their size, as enlarging one could bring up a complaint about
        // their order instead.
        if (level.Answer.Side() != 8 || std::ranges::count(FirstLevels, level.ID) > 0) continue;
        // The exchange gives false once, for the first level that gets here, and true from then
        // on, so that one level stays at 8.
        if (std::exchange(keptOne, true)) level.Answer = Grid(10);
    }
    EXPECT_THROW_MESSAGE(CheckPuzzleLevels(sound), ContentError, HasSubstr("at least 40 are needed"));
}

class BuiltLevels : public testing::Test {
protected:
    // The assets folder is declared first and so is known before the data is loaded from it.
    BuiltLevels() { _data.Load(ReadFile(_assets / "Data.json")); }

    const std::filesystem::path _assets = device::AssetsFolder();
    JsonLiteDB _data;
};

TEST_F(BuiltLevels, EachRowHasItsOwnSolvableTextAndAPictureOfItsSize) {
    std::map<std::string, std::pair<int, int>> spriteSizes;
    for (const SourceLine& line : ReadLines(_assets / "Atlas/PuzzleLevel.atlas")) {
        const std::vector<std::string> words = line.Words();
        // A sprite's line has five words: the name first, the width and height last. Other lines
        // are passed over.
        if (words.size() == 5) spriteSizes[words[0]] = {std::stoi(words[3]), std::stoi(words[4])};
    }
    std::set<std::string> paths;
    for (const char* name : LevelTableNames) {
        for (TableReader row = _data.At(name).GetReader(); row.Read();) {
            const std::string path = row["Path"].AsString();
            const int side = row["Size"].AsInt();
            const std::string text = ReadFile(_assets / "LevelData" / (path + ".txt"));
            // There are side rows of side cells, with a separator between rows but none at the
            // end: 5 * 6 - 1 = 29 characters for side 5.
            EXPECT_EQ(std::ssize(text), side * (side + 1) - 1) << path;
            EXPECT_TRUE(SolveByLines(GridOf(text)).Solved()) << path;
            // A path without a sprite gets the size 0 by 0 from the map and so fails here.
            EXPECT_EQ(spriteSizes[path], std::pair(side, side)) << path;
            // The set spans all the tables, so two of them cannot share a path either.
            EXPECT_TRUE(paths.insert(path).second) << path;
        }
    }
    // Every path was read above, so equal counts mean that no level text is left without a row.
    EXPECT_EQ(paths.size(), FilesBelow(_assets / "LevelData").size());
}

TEST_F(BuiltLevels, TheMapsHaveThePathsThatTheAdventurePageDraws) {
    std::vector<std::string> successors(3);
    for (TableReader row = _data.At("Level_Adventure").GetReader(); row.Read();) {
        // Levels are numbered on through the maps, 14 to each, so ID 15 starts the second. Spaces
        // separate levels and bars the ways on from one level: "2 3 4|6" means that 1 leads to 2,
        // 2 to 3, and 3 to both 4 and 6. A 0 ends a path.
        successors.at((row["ID"].AsInt() - 1) / LevelsPerMap) += row["LevelNext"].AsString() + " ";
    }
    EXPECT_THAT(successors, testing::ElementsAre("2 3 4|6 5 0 7|8 0 9|10 13|14 11 12 0 0 0 ",
                                                 "2 4|7 6 5 0 10 3|8 9 11|12|13 0 0 0 14 0 ",
                                                 "3 0 2|4 5|6 0 7|8 9 13|14 10|12 11 0 0 0 0 "));
}

}  // namespace
}  // namespace tallygrid::content
