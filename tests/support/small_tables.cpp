/*
 * Builds each content table as an object of "Columns" and "Values", with rows made by a function
 * of the row's ID. Table adds the ID, while TitledTable and LevelTable put their shared cells
 * between it and the table's own. Cells are matched to columns by position alone, so a column list
 * and its row function must change together.
 */
#include "support/small_tables.h"

#include <string>

namespace tallygrid {
namespace {

// These counts set both the number of level rows and the distance between first levels, which
// keeps the tables in step.
constexpr int PuzzleLevels = 105;
constexpr int ChallengeLevels = 30;
constexpr int AdventureLevels = 14;

JArray Joined(JArray first, const JArray& second) {
    first.AddRange(second);
    return first;
}

// `rowOf` gives the cells after the ID.
template <class RowOf>
JObject Table(const JArray& columns, int rowCount, RowOf rowOf) {
    JArray rows;
    // IDs run from 1 without gaps, so an ID is also the row's place counted from 1.
    for (int id = 1; id <= rowCount; ++id) rows.Add(Joined({id}, rowOf(id)));
    return {{"Columns", Joined({"ID"}, columns)}, {"Values", rows}};
}

template <class RowOf>
JObject TitledTable(const JArray& columns, int rowCount, RowOf rowOf) {
    return Table(Joined({"Title_en", "Title_zh", "Title_zht"}, columns), rowCount, [&](int id) {
        return Joined({"Title", "标题", "標題"}, rowOf(id));
    });
}

template <class RowOf>
JObject LevelTable(const JArray& columns, int rowCount, RowOf rowOf) {
    const JArray shared{"Size", "Difficulty", "Reward_id", "Reward_Amount", "Consume", "Path"};
    // Joined appends to its first argument, so it is given a copy of the shared names.
    return Table(Joined(shared.Copy(), columns), rowCount, [&](int id) {
        // These follow the order of `shared`: level 7 gets size 5, difficulty 1, reward 1 of 30,
        // cost 2 and path "level_7".
        return Joined({5, 1, 1, 30, 2, "level_" + std::to_string(id)}, rowOf(id));
    });
}

// With 105 levels each, puzzle 1 starts at level 1 and puzzle 2 at 106.
int FirstLevel(int id, int levelsEach) {
    return (id - 1) * levelsEach + 1;
}

JObject Puzzles() {
    JArray columns{"LevelStartID", "JigsawID"};
    // Adds five columns, Difficulty1_StuffProportion to Difficulty5_StuffProportion, which the
    // five 0.2 cells below fill.
    for (const char difficulty : std::string("12345")) {
        columns.Add(std::string("Difficulty") + difficulty + "_StuffProportion");
    }
    return TitledTable(
        columns, 2, [](int id) { return JArray{FirstLevel(id, PuzzleLevels), id, 0.2, 0.2, 0.2, 0.2, 0.2}; });
}

// Links count places within a map, not level IDs, and 0 marks either end of the chain. ID 14 is
// place 14, with 13 before it and 0 after. ID 15 is place 1 of the second map, with 0 before it
// and 2 after.
JArray AdventureLevel(int id) {
    const int place = (id - 1) % AdventureLevels + 1;
    const int next = place == AdventureLevels ? 0 : place + 1;
    return {"0|0", std::to_string(place - 1), std::to_string(next), 1, 1, 2};
}

JArray Item(int id) {
    const JArray items{JArray{"Coins", 200}, JArray{"Diamonds", 50}, JArray{"Keys", 0}};
    // The ID serves as ItemType too, so the row of coins reads 1, "Coins", 200, 1, 0, 0.0, 0.
    return Joined(items[id - 1].AsArray(), {id, 0, 0.0, 0});
}

JArray WeeklyTask(int id) {
    if (id == 1) return {"CompletePuzzle", 2, 2, 1, 100, 200};
    return {"WatchedVideo", 1, 1, 2, 20, 0};
}

// For tables that have no columns beyond the shared ones.
JArray NoCells(int) {
    return {};
}

}  // namespace

JObject SmallTables() {
    return {
        {"Puzzle", Puzzles()},
        {"Level", LevelTable({"Piece"}, 2 * PuzzleLevels, [](int) { return JArray{1}; })},
        {"Level_Picture", LevelTable({"Pos"}, 4, [](int) { return JArray{"0.5|0.5"}; })},
        {"Level_Pro", LevelTable({}, 2 * ChallengeLevels, NoCells)},
        {"Level_Adventure",
         LevelTable({"Pos", "LevelLast", "LevelNext", "IsMain", "AdventureReward", "AdventureReward_IAP"},
                    2 * AdventureLevels, AdventureLevel)},
        {"Jigsaw", TitledTable({}, 2, NoCells)},
        {"Activity_Picture", TitledTable({"LevelStartID", "LevelAmount"}, 1,
                                         [](int) {
                                             // Starts at level 1 and spans 4, which matches the
                                             // four rows of Level_Picture.
                                             return JArray{1, 4};
                                         })},
        {"Activity_Pro",
         Table({"LevelStartID"}, 2, [](int id) { return JArray{FirstLevel(id, ChallengeLevels)}; })},
        {"Activity_Adventure",
         TitledTable({"LevelStartID"}, 2, [](int id) { return JArray{FirstLevel(id, AdventureLevels)}; })},
        {"Box_Adventure",
         Table({"Time", "Gold_RandomList", "Diamond_RandomList", "RateList", "RateList_Key"}, 4,
               [](int id) {
                   // Times are 300, 600, 900 and 1200 for the four kinds. Each list has three
                   // entries, and each rate list adds up to 100.
                   return JArray{300 * id, "40|60|100", "2|3|5", "60|30|10", "30|45|25"};
               })},
        {"Item", Table({"Name", "InitAmount", "ItemType", "MaxAmount", "ItemParam", "UnlockLevel"}, 3, Item)},
        {"WeeklyTask", TitledTable({"TaskType", "TaskGoal", "RewardType", "Reward_id", "Reward_Amount_1",
                                    "Reward_Amount_2"},
                                   2, WeeklyTask)},
    };
}

}  // namespace tallygrid
