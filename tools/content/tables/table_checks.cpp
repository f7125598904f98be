/*
 * Holds the tables against the rules of the game, both within a table and across tables.
 * CheckTables runs independent checks that change nothing, and the first broken rule throws for a
 * row. The links of adventure levels and the shop products are not covered here; LinkAdventureMap
 * and ProductsJson check those. The tables must come from ReadTables, since the checks rely on
 * non-empty tables and on IDs that count up from 1.
 */
#include "content/tables/table_checks.h"

#include <algorithm>
#include <numeric>
#include <set>

#include <fmt/format.h>

#include "content/tables/game_rules.h"

namespace tallygrid::content {
namespace {

constexpr int LargestAmount = 1'000'000;

// A wrong count belongs to no row in particular, so the last one is named. back() needs a table
// with at least one row.
void RequireRowCount(const Table& table, int count) {
    table.back().Require(std::ssize(table) == count, fmt::format("the table must have {} rows", count));
}

// The groups must share out the levels in order, with none left over. Without `fixedAmount`, each group says
// how many it takes.
void CheckLevelRanges(const Table& groups, const Table& levels, int fixedAmount = 0) {
    // The first level that no group has claimed yet. Two puzzles of 105 levels must start at 1 and
    // 106, which leaves 211 here, so the level table must have 210 rows.
    int next = 1;
    for (const Row& group : groups) {
        group.Require(group.Int("LevelStartID") == next, fmt::format("LevelStartID must be {}", next));
        next += fixedAmount > 0 ? fixedAmount : group.IntBetween("LevelAmount", 1, LargestAmount);
    }
    RequireRowCount(levels, next - 1);
}

void CheckPuzzles(const Tables& tables) {
    std::set<int> jigsaws;
    for (const Row& puzzle : tables.at("Puzzle")) {
        // IDs run without gaps, so being within the table's size means that the jigsaw exists.
        const int jigsaw = puzzle.IntBetween("JigsawID", 1, static_cast<int>(tables.at("Jigsaw").size()));
        // Two puzzles may not share a jigsaw, but a jigsaw that no puzzle uses passes.
        puzzle.Require(jigsaws.insert(jigsaw).second, "another puzzle has this jigsaw");
        for (int difficulty = 1; difficulty <= HardestDifficulty; ++difficulty) {
            const double share = puzzle.Decimal(fmt::format("Difficulty{}_StuffProportion", difficulty));
            puzzle.Require(share >= 0 && share <= 1, "a proportion must be from 0 to 1");
        }
    }
    for (const Row& level : tables.at("Level")) {
        level.Require(level.Int("Piece") == 1, "Piece must be 1, or the jigsaw cannot be finished");
    }
}

void CheckMaskPlaces(const Table& levels) {
    for (const Row& level : levels) {
        const std::vector<double> place = level.Decimals("Pos");
        // all_of is true for an empty list, so the count of two is tested as well. The bounds are
        // strict: "0.5|0.25" passes, "0|0.5" does not.
        const bool onPicture =
            std::ranges::all_of(place, [](double share) { return share > 0 && share < 1; });
        level.Require(place.size() == 2 && onPicture, "Pos must be two fractions between 0 and 1");
    }
}

// The four lists of a chest are parallel, one entry for each tier, so they must be equally long.
// Gold_RandomList sets the length.
void CheckChests(const Table& chests) {
    RequireRowCount(chests, ChestKinds);
    int longestWait = 0;
    for (const Row& chest : chests) {
        longestWait = std::max(longestWait, chest.IntBetween("Time", 1, LargestAmount));
        const size_t tiers = chest.Ints("Gold_RandomList").size();
        for (const std::string column :
             {"Gold_RandomList", "Diamond_RandomList", "RateList", "RateList_Key"}) {
            const std::vector<int> list = chest.Ints(column);
            chest.Require(list.size() == tiers, column + " must be as long as Gold_RandomList");
            // min needs a list with something in it, and Ints never returns an empty one. Refusing
            // negative numbers also keeps rates like "150|-50" from passing the sum below.
            chest.Require(std::ranges::min(list) >= 0, column + " must hold no negative number");
            const bool isRates = column.starts_with("RateList");
            // Only the two rate columns must sum to 100, as "50|30|20" does; the gold and diamond
            // amounts may have any sum.
            chest.Require(!isRates || std::reduce(list.begin(), list.end()) == 100,
                          column + " must sum to 100");
        }
    }
    // One long wait is enough, so this is tested after the loop. The limit itself fails: 1800
    // seconds is refused, 1801 passes.
    chests.back().Require(
        longestWait > KeyGuideWait,
        fmt::format("some chest must wait longer than {} s, or the key guide never shows", KeyGuideWait));
}

void CheckItems(const Table& items) {
    // The item IDs are 1 to 3 and KeyItem is the highest, so it serves as the row count as well.
    RequireRowCount(items, KeyItem);
    for (const Row& item : items) {
        item.Require(item.Int("ItemType") == item.Int("ID"), "ItemType must equal ID");
        item.Require(item.Int("MaxAmount") == 0, "MaxAmount must be 0, or bought goods could be lost");
        item.IntBetween("InitAmount", 0, LargestAmount);
    }
}

// Works in both directions: each row must use a known type and reward, and each known type and
// reward must be used by some row. The sets of unused ones shrink as rows are read, and whatever
// remains is an error.
void CheckWeeklyTasks(const Table& tasks) {
    constexpr int VipOnly = 1;
    constexpr int Both = 2;
    const std::set<std::string> types = {
        "AnyPayment",       "CompleteHardestPuzzle", "CompleteJigsawPiece", "CompletePuzzle",
        "EarnCoin",         "GameDuration",          "HintJigsaw",          "HintPuzzle",
        "PuzzleRepeatedly", "WatchedVideo"};
    std::set<std::pair<std::string, int>> counters;
    std::set<std::string> unusedTypes = types;
    std::set<int> unusedRewardTypes = {VipOnly, Both};
    for (const Row& task : tasks) {
        const std::string& type = task.Text("TaskType");
        task.Require(types.contains(type), fmt::format("there is no task type \"{}\"", type));
        // A type may return with another goal: EarnCoin 100 and EarnCoin 500 pass together, a
        // second EarnCoin 100 does not.
        task.Require(counters.emplace(type, task.IntBetween("TaskGoal", 1, LargestAmount)).second,
                     "another task has this type and goal, and the two would share one count");
        task.IntBetween("Reward_id", CoinItem, DiamondItem);
        task.IntBetween("Reward_Amount_1", 1, LargestAmount);
        const int rewardType = task.IntBetween("RewardType", VipOnly, Both);
        // The second amount matters only when both rewards are paid. With RewardType 1 it may be
        // 0, but not empty, since DataJson still reads it as a whole number.
        if (rewardType == Both) task.IntBetween("Reward_Amount_2", 1, LargestAmount);
        unusedTypes.erase(type);
        unusedRewardTypes.erase(rewardType);
    }
    // Each checker and each way of paying is worth a week's goal.
    if (!unusedTypes.empty()) {
        tasks.back().Require(false, fmt::format("no task has the type \"{}\"", *unusedTypes.begin()));
    }
    if (!unusedRewardTypes.empty()) {
        tasks.back().Require(false, fmt::format("no task has the RewardType {}", *unusedRewardTypes.begin()));
    }
}

void CheckBalance(const Table& balance) {
    // One row for each difficulty, so ID 1 to 5 is the difficulty itself.
    RequireRowCount(balance, HardestDifficulty);
    for (const Row& difficulty : balance) {
        for (const char* column : {"Consume", "Coins", "Diamonds"})
            difficulty.IntBetween(column, 1, LargestAmount);
    }
}

}  // namespace

void CheckTables(const Tables& tables) {
    CheckLevelRanges(tables.at("Puzzle"), tables.at("Level"), LevelsPerPuzzle);
    CheckLevelRanges(tables.at("Activity_Pro"), tables.at("Level_Pro"), LevelsPerChallengePage);
    // Blocks of exactly LevelsPerMap levels are also what LinkAdventureMap needs, as it allows
    // LevelLast to go up to that number.
    CheckLevelRanges(tables.at("Activity_Adventure"), tables.at("Level_Adventure"), LevelsPerMap);
    // Picture activities vary in size, so no fixed amount is passed and LevelAmount is read from
    // each row.
    CheckLevelRanges(tables.at("Activity_Picture"), tables.at("Level_Picture"));
    CheckPuzzles(tables);
    CheckMaskPlaces(tables.at("Level_Picture"));
    CheckChests(tables.at("Box_Adventure"));
    CheckItems(tables.at("Item"));
    CheckWeeklyTasks(tables.at("WeeklyTask"));
    CheckBalance(tables.at("Balance"));
}

}  // namespace tallygrid::content
