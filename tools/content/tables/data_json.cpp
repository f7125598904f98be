/*
 * Serialises the game's tables into one JSON object with a member for each table. DataJson
 * declares the columns and their kinds, TableJson lays a table out, and CellJson converts a cell
 * through Row, which throws a ContentError if the cell does not fit. A column that is not listed
 * here does not reach the asset, so a new one must be added to its list.
 */
#include "content/tables/data_json.h"

#include "framework/json/j_array.h"

namespace tallygrid::content {
namespace {

enum Kind { Whole, Decimal, Text };

// A column given by name alone, such as {"ID"}, holds whole numbers, since Whole is the default.
struct Column {
    std::string Name;
    Kind Holds = Whole;
};

using Columns = std::vector<Column>;

// The kind decides the JSON type: the cell "7" goes out as the number 7 from a Whole column, but
// as the string "7" from a Text one.
JToken CellJson(const Row& row, const Column& column) {
    if (column.Holds == Whole) return row.Int(column.Name);
    if (column.Holds == Decimal) return row.Decimal(column.Name);
    return row.Text(column.Name);
}

// The names are written once and the rows carry bare values, as in
// {"Columns":["ID","Title_en"],"Values":[[1,"Cat"],[2,"Dog"]]}. Position alone ties a value to its
// column, so both arrays must come from the same list.
JObject TableJson(const Table& table, const Columns& columns) {
    const auto rowJson = [&columns](const Row& row) {
        return JArray::From(columns, [&row](const Column& column) { return CellJson(row, column); });
    };
    return {{"Columns", JArray::From(columns, [](const Column& column) { return column.Name; })},
            {"Values", JArray::From(table, rowJson)}};
}

}  // namespace

std::string DataJson(const Tables& tables) {
    const Columns plain = {{"ID"}};
    const Columns titled = {{"ID"}, {"Title_en", Text}, {"Title_zh", Text}, {"Title_zht", Text}};
    const Columns level = {{"ID"},      {"Size"},      {"Difficulty"}, {"Reward_id"}, {"Reward_Amount"},
                           {"Consume"}, {"Path", Text}};

    JObject data;
    // The shared columns are taken by value, so appending a table's own ones leaves "titled",
    // "level" and "plain" unchanged for the next call.
    const auto add = [&](const std::string& name, Columns columns, const Columns& own) {
        columns.insert(columns.end(), own.begin(), own.end());
        data.Add(name, TableJson(tables.at(name), columns));
    };
    add("Puzzle", titled,
        {{"LevelStartID"},
         {"JigsawID"},
         {"Difficulty1_StuffProportion", Decimal},
         {"Difficulty2_StuffProportion", Decimal},
         {"Difficulty3_StuffProportion", Decimal},
         {"Difficulty4_StuffProportion", Decimal},
         {"Difficulty5_StuffProportion", Decimal}});
    add("Level", level, {{"Piece"}});
    add("Level_Picture", level, {{"Pos", Text}});
    add("Level_Pro", level, {});
    // LevelNext must have been set by LinkAdventureMap, or reading it throws. It stays text
    // because it may name several levels, such as "2|3".
    add("Level_Adventure", level,
        {{"Pos", Text},
         {"LevelLast", Text},
         {"LevelNext", Text},
         {"IsMain"},
         {"AdventureReward"},
         {"AdventureReward_IAP"}});
    add("Jigsaw", titled, {});
    add("Activity_Picture", titled, {{"LevelStartID"}, {"LevelAmount"}});
    add("Activity_Pro", plain, {{"LevelStartID"}});
    add("Activity_Adventure", titled, {{"LevelStartID"}});
    // The lists go out uncut, as text such as "50|30|20"; CheckChests is what looks at their
    // numbers.
    add("Box_Adventure", plain,
        {{"Time"},
         {"Gold_RandomList", Text},
         {"Diamond_RandomList", Text},
         {"RateList", Text},
         {"RateList_Key", Text}});
    add("Item", plain,
        {{"ItemType"},
         {"Name", Text},
         {"InitAmount"},
         {"MaxAmount"},
         {"ItemParam", Decimal},
         {"UnlockLevel"}});
    add("WeeklyTask", titled,
        {{"TaskType", Text},
         {"TaskGoal"},
         {"RewardType"},
         {"Reward_id"},
         {"Reward_Amount_1"},
         {"Reward_Amount_2"}});
    return data.ToString();
}

}  // namespace tallygrid::content
