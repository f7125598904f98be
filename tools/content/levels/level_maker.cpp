/*
 * Turns a table row into a level. The picture comes from a hand drawing or from a glyph, and both
 * ways meet in one Drawing that must pass the same tests for solvability and fill. DrawnFromGlyph
 * keeps each glyph with its colours reduced, so Make changes the maker's state, while DrawnByHand
 * only looks up what the constructor has read.
 */
#include "content/levels/level_maker.h"

#include <algorithm>

#include <fmt/ranges.h>

#include "content/levels/backdrop.h"
#include "content/levels/line_solver.h"
#include "content/levels/pixel_art.h"
#include "content/levels/two_tone.h"
#include "content/source_lines.h"
#include "content/tables/game_rules.h"

namespace tallygrid::content {

Level LevelMaker::Make(const Row& row) {
    Level level{row.At(), row.Int("ID"), row.Text("Subject")};
    row.Require(level.Subject.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") == std::string::npos,
                "Subject may hold only small letters and \"_\"");
    row.Require(std::ranges::count(BoardSides, row.Int("Size")) > 0,
                fmt::format("Size must be one of {}", fmt::join(BoardSides, ", ")));

    const bool drawn = row.Text("Glyph") == "drawn";
    if (!drawn) level.Glyph = ParseInt(row.Text("Glyph"), row.At(), 16);
    const Drawing drawing = drawn ? DrawnByHand(row) : DrawnFromGlyph(row, level.Glyph);
    // One solving serves twice: it proves that no guess is needed, and its sweeps set the
    // difficulty.
    const Solving solving = SolveByLines(drawing.Answer);
    // For a hand drawing the place is its heading in the drawings file; for a glyph it is the
    // table row.
    if (!solving.Solved()) throw ContentError(drawing.At, "the grid cannot be solved without guessing");
    if (!drawing.Answer.IsWellFilled())
        throw ContentError(drawing.At, "25% to 80% of the cells must be filled");

    level.Answer = drawing.Answer;
    level.Picture = OnBackdrop(drawing.Picture, level.ID);
    level.Difficulty = DifficultyOf(level.Answer.Side(), solving.Sweeps);
    return level;
}

Drawing LevelMaker::DrawnByHand(const Row& row) const {
    const auto found = _drawings.find(row.Text("Subject"));
    row.Require(found != _drawings.end() && found->second.Answer.Side() == row.Int("Size"),
                "there is no drawing of this subject and size");
    return found->second;
}

Drawing LevelMaker::DrawnFromGlyph(const Row& row, char32_t glyph) {
    row.Require(row.Int("Size") >= SmallestGlyphSide,
                "a glyph is not recognisable at this size; draw the subject");
    // Levels of several sizes can share the reduced glyph. The right side is evaluated first, so
    // if it throws, no empty entry stays in the cache.
    if (!_glyphs.contains(glyph)) _glyphs[glyph] = ReduceColours(_font.Glyph(glyph, row.At()));

    const PalettePicture art = ToPixelArt(_glyphs.at(glyph), row.Int("Size"));
    const std::optional<Grid> answer = ToSolvableGrid(art);
    row.Require(answer.has_value(), "the glyph gives no solvable, well-filled grid at this size");
    return {row.At(), *answer, art.ToBitmap()};
}

}  // namespace tallygrid::content
