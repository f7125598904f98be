/*
 * Checks finished levels against each other and throws at the first breach. CheckVariety compares
 * all the levels it is given, whatever their IDs. CheckPuzzleLevels relies on positions: it
 * expects the level with ID n at index n - 1, and it tests sizes and subjects before the levels
 * that a new player meets first.
 */
#include "content/levels/level_checks.h"

#include <algorithm>
#include <bit>
#include <map>
#include <set>

#include <fmt/format.h>

#include "content/tables/game_rules.h"

namespace tallygrid::content {
namespace {

// The tutorial has the player hint the second row and the second column, and then finish the level.
void CheckGuidedLevel(const Level& level) {
    constexpr int Hinted = 1;
    const Grid& grid = level.Answer;
    if (grid.Side() != BoardSides.front())
        throw ContentError(level.At, "the guided level must have the smallest size");
    if (grid.Row(Hinted) == 0 || grid.Column(Hinted) == 0) {
        throw ContentError(level.At, "the guided level's second row and column must not be empty");
    }
    // Lines count from 0, so 1 is the second. A filled cell where both cross is counted twice: 3
    // in the row and 2 in the column then reveal 4.
    const int revealed = std::popcount(grid.Row(Hinted)) + std::popcount(grid.Column(Hinted)) -
                         (grid.Filled(Hinted, Hinted) ? 1 : 0);
    // The revealed cells are part of the filled ones, so equal counts mean that nothing is left to
    // fill.
    if (revealed == grid.FilledCount())
        throw ContentError(level.At, "the tutorial's hints solve the guided level");
}

void CheckGentleRise(std::span<const Level> levels) {
    // The first round compares this level with itself, which passes, as equal sides do throughout.
    const Level* before = &levels[FirstLevels.front() - 1];
    for (const int id : FirstLevels) {
        const Level& level = levels[id - 1];
        if (level.Answer.Side() < before->Answer.Side()) {
            throw ContentError(before->At,
                               fmt::format("a new player gets the smaller level {} after this one", id));
        }
        before = &level;
    }
}

}  // namespace

void CheckVariety(std::span<const Level> allLevels) {
    constexpr int MostUses = 2;
    std::map<Grid, const Level*> grids;
    std::map<char32_t, std::string> subjectOfGlyph;
    std::map<std::string, int> uses;
    for (const Level& level : allLevels) {
        // An entry that is already there stays, so this is the earlier level with the same
        // canonical grid, or the current one if the grid is new.
        const Level* first = grids.emplace(level.Answer.Canonical(), &level).first->second;
        if (first != &level) {
            throw ContentError(level.At, fmt::format("the grid repeats that of {}:{}",
                                                     first->At.File.filename().string(), first->At.Row));
        }
        const std::string& known = subjectOfGlyph.emplace(level.Glyph, level.Subject).first->second;
        // Hand drawings share glyph 0 whatever their subject, so they are exempt.
        if (level.Glyph != 0 && known != level.Subject) {
            throw ContentError(level.At, fmt::format("this glyph is called \"{}\" elsewhere", known));
        }
        if (++uses[level.Subject] > MostUses)
            throw ContentError(level.At, "the subject occurs more than twice");
    }
}

void CheckPuzzleLevels(std::span<const Level> levels) {
    for (const int side : BoardSides) {
        if (std::ranges::none_of(levels,
                                 [side](const Level& level) { return level.Answer.Side() == side; })) {
            throw ContentError({levels.front().At.File}, fmt::format("no level has the size {}", side));
        }
    }
    // The small ones are drawn by hand, and new players start on them.
    constexpr int LeastSmallLevels = 40;
    const auto small = std::ranges::count_if(
        levels, [](const Level& level) { return level.Answer.Side() < SmallestGlyphSide; });
    if (small < LeastSmallLevels) {
        throw ContentError({levels.front().At.File},
                           fmt::format("{} levels are smaller than {}; at least {} are needed", small,
                                       SmallestGlyphSide, LeastSmallLevels));
    }
    std::set<std::pair<int, std::string>> subjects;
    for (const Level& level : levels) {
        // IDs start at 1: those from 1 to LevelsPerPuzzle divide to 0, and the next one opens
        // puzzle 1.
        if (!subjects.emplace((level.ID - 1) / LevelsPerPuzzle, level.Subject).second) {
            throw ContentError(level.At, "the subject occurs twice in this puzzle");
        }
    }
    // The count above has proved that at least 40 levels exist, so IDs up to 40 can be looked up
    // by index.
    CheckGuidedLevel(levels[FirstLevels.front() - 1]);
    CheckGentleRise(levels);
}

}  // namespace tallygrid::content
