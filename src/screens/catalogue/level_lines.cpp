/*
 * Builds the tip's lines from a level's data and state, each a localized label followed by its
 * value.
 */
#include "screens/catalogue/level_lines.h"

#include <fmt/format.h>

#include "framework/localization/localized_util.h"
#include "game/progress/content_tables.h"

namespace tallygrid::level_lines {
namespace {

constexpr int ReplayRewardDiamonds = 1;

std::string Diamonds(int count) {
    const char* unit = count == 1 ? "UI_PUZZLECELLTIP_DIAMOND_SINGULAR" : "UI_PUZZLECELLTIP_DIAMOND";
    return std::to_string(count) + LocalizedUtil::T(unit);
}

std::string CostOf(const LevelInfo& level, int replayCoins) {
    // A level under way is tested first, so a replay already begun is free even though it is
    // completed. Otherwise a won level with `replayCoins` 100 costs 100 in gold, and a new one
    // with `Consume` 3 costs 3 diamonds.
    const bool isFree = level.isResolving || (level.isCompleted && replayCoins == 0);
    if (isFree) return LocalizedUtil::T("UI_PUZZLECELLTIP_FREE");
    if (level.isCompleted) return std::to_string(replayCoins) + LocalizedUtil::T("UI_PUZZLECELLTIP_GOLD");
    return Diamonds(level.Data->Consume);
}

}  // namespace

std::string Grid(const LevelInfo& level) {
    // `{1}` is used twice, so a `Size` of 15 ends in "15x15".
    return fmt::format("{0}{1}x{1}", LocalizedUtil::T("UI_PUZZLECELLTIP_GRID"), level.Data->Size);
}

std::string Difficulty(const LevelInfo& level) {
    const int difficulty = level.Data->Difficulty;
    // A difficulty outside the table borrows the caption of 1, so no key is built for it.
    const int known = ContentTables::DifficultyColor.contains(difficulty) ? difficulty : 1;
    return LocalizedUtil::T("UI_PUZZLECELLTIP_DIFFICULTY") +
           LocalizedUtil::T("UI_PUZZLECELLTIP_DIFFICULTY_" + std::to_string(known));
}

std::string Reward(const LevelInfo& level) {
    return LocalizedUtil::T("UI_PUZZLECELLTIP_REWARD") +
           (level.isCompleted ? Diamonds(ReplayRewardDiamonds) : "?");
}

std::string Consume(const LevelInfo& level, int replayCoins) {
    return LocalizedUtil::T("UI_PUZZLECELLTIP_CONSUME") + CostOf(level, replayCoins);
}

std::string Join(const std::vector<std::string>& lines) {
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace tallygrid::level_lines
