/*
 * Validates one map's level graph and derives its forward links from the backward ones. LevelLast
 * is the only source of the graph: LevelsAfter inverts it into LevelNext, so writing LevelNext
 * during the loop disturbs no later check. Numbers are places within the given span, counted from
 * 1.
 */
#include "content/tables/adventure_map.h"

#include <fmt/ranges.h>

#include "content/tables/game_rules.h"

namespace tallygrid::content {
namespace {

constexpr int NoLevel = 0;

int LevelBefore(const Row& level) {
    return level.IntBetween("LevelLast", NoLevel, LevelsPerMap);
}

// A path without a loop reaches the entry in at most levels.size() steps: 3, 2, 1, 0 takes three.
// A loop such as 2 and 3 naming each other uses up the steps and fails. The span must hold
// LevelsPerMap rows, because LevelLast may go that high and is used as an index.
bool LeadsBackToEntry(std::span<const Row> levels, int number) {
    for (size_t step = 0; step < levels.size() && number != NoLevel; ++step) {
        number = LevelBefore(levels[number - 1]);
    }
    return number == NoLevel;
}

std::vector<int> LevelsAfter(std::span<const Row> levels, int number) {
    std::vector<int> after;
    for (int other = 1; other <= std::ssize(levels); ++other) {
        if (LevelBefore(levels[other - 1]) == number) after.push_back(other);
    }
    // A level at the end of a path gets "0" rather than an empty cell, which Row::Text would
    // refuse.
    if (after.empty()) after.push_back(NoLevel);
    return after;
}

}  // namespace

void LinkAdventureMap(std::span<Row> levels) {
    int lastMain = NoLevel;
    for (int number = 1; number <= std::ssize(levels); ++number) {
        Row& level = levels[number - 1];
        level.Require(level.Decimals("Pos").size() == 2, "Pos must be two numbers");
        level.IntBetween("AdventureReward", 1, KeyReward);
        level.IntBetween("AdventureReward_IAP", 1, KeyReward);
        level.Require(LeadsBackToEntry(levels, number), "the level cannot be reached from the entry");

        // The map offers the open main level of the lowest number, so that must be the next on the path.
        if (level.IntBetween("IsMain", 0, 1) == 1) {
            // With main levels 1, 2 and 4, level 4 must name 2, even if side level 3 lies between.
            // The first main level must name 0, which makes it the entry.
            level.Require(
                LevelBefore(level) == lastMain,
                fmt::format("LevelLast must be {}, as the main levels ascend along one path", lastMain));
            lastMain = number;
        } else {
            level.Require(LevelBefore(level) != NoLevel, "the entry must be a main level");
        }
        level.Set("LevelNext", fmt::format("{}", fmt::join(LevelsAfter(levels, number), "|")));
    }
}

}  // namespace tallygrid::content
