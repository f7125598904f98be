/*
 * Turns rows of the content tables into plain structs, with one Read for each kind. The helpers
 * parse lists written as text with '|' between the numbers, and decide which columns may be
 * absent. Bad content throws a LoadError that names the column; when a Read runs inside
 * ForEachRow, the table and row are put in front.
 */
#include "game/progress/content_rows.h"

#include <fmt/core.h>

#include "engine/platform/plain_text.h"
#include "game/loading/load_error.h"
#include "game/loading/table_row.h"

namespace tallygrid {
namespace {

// "3|7|12" gives 3, 7 and 12. One piece that is not a number rejects the whole list, so a list is
// never returned in part.
template <class Number>
std::vector<Number> ParseList(std::string_view column, std::string_view text) {
    std::vector<Number> numbers;
    for (const std::string& piece : plain_text::Split(text, '|')) {
        const auto number = plain_text::ParseNumber<Number>(piece);
        if (!number) throw LoadError(fmt::format("{}: \"{}\" is not a list of numbers", column, text));
        numbers.push_back(*number);
    }
    return numbers;
}

// Only an absent column gives 0; a cell that is there but cannot be read as an integer still
// throws.
int OptionalInt(const TableRow& row, std::string_view column) {
    return row.Has(column) ? row.Int(column) : 0;
}

Vec2 ReadPos(const TableRow& row) {
    if (!row.Has("Pos")) return Vec2(0);
    const auto numbers = ParseList<float>("Pos", row.Text("Pos"));
    // "12|-40" gives (12, -40), and numbers after the second are ignored.
    if (numbers.size() < 2) throw LoadError("Pos: two numbers are needed");
    return {numbers[0], numbers[1]};
}

std::vector<int> ReadLinks(const TableRow& row, std::string_view column) {
    if (!row.Has(column) || !row.Cell(column).IsValue()) return {};
    return ParseList<int>(column, row.Cell(column).OptString());
}

// The list is empty, or has an entry for each of the tiers.
template <class Number>
std::vector<Number> ReadTiers(const TableRow& row, std::string_view column, size_t tierCount) {
    // Cell throws when the column is absent, so a table must have the column even where its cells
    // are empty.
    const std::string text = row.Cell(column).GetString().value_or("");
    if (text.empty()) return {};
    auto tiers = ParseList<Number>(column, text);
    // Longer lists pass: a tier is drawn below the length of the gold list, so further entries in
    // the other lists are not reached.
    if (tiers.size() < tierCount)
        throw LoadError(fmt::format("{}: {} entries are needed", column, tierCount));
    return tiers;
}

}  // namespace

// The title is taken in the interface language at the moment of reading, so after a change of
// language the row must be read again to give another title.
PuzzleData PuzzleData::Read(const TableRow& row) {
    return {
        .ID = row.Int("ID"),
        .Title = row.Title(),
        .LevelStartID = row.Int("LevelStartID"),
        .JigsawID = row.Int("JigsawID"),
        .Difficulty1_StuffProportion = row.Float("Difficulty1_StuffProportion"),
        .Difficulty2_StuffProportion = row.Float("Difficulty2_StuffProportion"),
        .Difficulty3_StuffProportion = row.Float("Difficulty3_StuffProportion"),
        .Difficulty4_StuffProportion = row.Float("Difficulty4_StuffProportion"),
        .Difficulty5_StuffProportion = row.Float("Difficulty5_StuffProportion"),
    };
}

float PuzzleData::StuffProportion(int difficulty) const {
    switch (difficulty) {
        case 1: return Difficulty1_StuffProportion;
        case 2: return Difficulty2_StuffProportion;
        case 3: return Difficulty3_StuffProportion;
        case 4: return Difficulty4_StuffProportion;
        case 5: return Difficulty5_StuffProportion;
        // A difficulty outside 1 to 5 is no error and gives 0.
        default: return 0;
    }
}

// The columns read through OptionalInt, ReadPos and ReadLinks may be absent, so tables of
// different shapes can share this reader. The others must be there.
LevelData LevelData::Read(const TableRow& row) {
    return {
        .ID = row.Int("ID"),
        .Size = row.Int("Size"),
        .Difficulty = row.Int("Difficulty"),
        .RewardID = row.Int("Reward_id"),
        .RewardAmount = row.Int("Reward_Amount"),
        .Consume = row.Int("Consume"),
        .Path = row.Text("Path"),
        .Piece = OptionalInt(row, "Piece"),
        .Pos = ReadPos(row),
        .LevelLast = ReadLinks(row, "LevelLast"),
        .LevelNext = ReadLinks(row, "LevelNext"),
        .IsMain = OptionalInt(row, "IsMain") == 1,
        .AdventureReward = AdventureRewardType{OptionalInt(row, "AdventureReward")},
        .AdventureReward_IAP = AdventureRewardType{OptionalInt(row, "AdventureReward_IAP")},
    };
}

JigsawData JigsawData::Read(const TableRow& row) {
    return {.ID = row.Int("ID"), .Title = row.Title()};
}

ActivityPictureData ActivityPictureData::Read(const TableRow& row) {
    return {
        .ID = row.Int("ID"),
        .Title = row.Title(),
        .LevelStartID = row.Int("LevelStartID"),
        .LevelAmount = row.Int("LevelAmount"),
    };
}

ActivityProData ActivityProData::Read(const TableRow& row) {
    return {.ID = row.Int("ID"), .LevelStartID = row.Int("LevelStartID")};
}

ActivityAdventureData ActivityAdventureData::Read(const TableRow& row) {
    return {.ID = row.Int("ID"), .Title = row.Title(), .LevelStartID = row.Int("LevelStartID")};
}

AdventureBoxData AdventureBoxData::Read(const TableRow& row) {
    AdventureBoxData kind;
    kind.ID = row.Int("ID");
    kind.Time = row.Int("Time");
    kind.Gold_RandomList = ReadTiers<int>(row, "Gold_RandomList", 1);
    const size_t tierCount = kind.Gold_RandomList.size();
    // An empty cell passes ReadTiers whatever the minimum, so the count is tested here. DrawTiers
    // relies on it and indexes the list without a test of its own.
    if (tierCount == 0) throw LoadError("Gold_RandomList: a chest needs at least one tier");
    // The gold list sets the count: "10|20|50" demands at least 3 entries in each list that
    // follows, unless that list is empty.
    kind.Diamond_RandomList = ReadTiers<int>(row, "Diamond_RandomList", tierCount);
    kind.RateList = ReadTiers<float>(row, "RateList", tierCount);
    kind.RateList_Key = ReadTiers<float>(row, "RateList_Key", tierCount);
    return kind;
}

}  // namespace tallygrid
