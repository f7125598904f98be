/*
 * Checks the line solver against plain enumeration, first for single lines and then for whole
 * grids. A line is a set of bits, and the options for it are two such sets: the cells that may be
 * filled and those that may be clear. A cell in both is undecided, and narrowing takes away what
 * no placement of the clues allows.
 */
#include "content/levels/line_solver.h"

#include <gmock/gmock.h>

#include "content/grid_of.h"

namespace tallygrid::content {
namespace {

constexpr int Length = 7;
constexpr LineBits AllCells = (1 << Length) - 1;

// Keeps the placements that agree with the options and joins them. A cell ends up in both sets
// when the placements disagree about it, and both sets stay empty if no placement fits.
LineOptions ByTryingEach(const std::vector<LineBits>& placements, LineOptions options) {
    LineOptions narrowed;
    for (const LineBits filled : placements) {
        const LineBits clear = AllCells & ~filled;
        if ((filled & ~options.MayFill) != 0 || (clear & ~options.MayClear) != 0) continue;
        narrowed.MayFill |= filled;
        narrowed.MayClear |= clear;
    }
    return narrowed;
}

TEST(LineSolver, NarrowsEveryShortLineExactlyAsTryingAllPlacementsDoes) {
    std::map<std::vector<int>, std::vector<LineBits>> placements;
    // Groups all 128 lines by their clues, so each group holds every placement of those clues.
    for (LineBits line = 0; line <= AllCells; ++line) placements[CluesOf(line)].push_back(line);

    for (LineBits line = 0; line <= AllCells; ++line) {
        const std::vector<int> clues = CluesOf(line);
        for (LineBits open = 0; open <= AllCells; ++open) {
            const LineOptions known{line | open, (AllCells & ~line) | open};
            ASSERT_EQ(NarrowLine(known, clues, Length), ByTryingEach(placements[clues], known))
                << "line " << line << ", open cells " << open;
        }
    }
}

TEST(LineSolver, ReachesBothEndsOfTheLongestLine) {
    constexpr LineBits All = (LineBits{1} << LargestSide) - 1;
    // Bits 0, 2 and so on up to 34: 18 single cells with 17 gaps fill all 35 cells, which leaves
    // one placement.
    constexpr LineBits EveryOther = 0x555555555;
    // A run of 18 in 35 cells can start at 0 to 17 and covers bit 17 each time, so that cell alone
    // is certain.
    constexpr LineBits Middle = LineBits{1} << 17;
    const std::pair<std::vector<int>, LineOptions> cases[] = {
        {{}, {0, All}},
        {{1}, {All, All}},
        {{18}, {All, All & ~Middle}},
        {{35}, {All, 0}},
        {std::vector(18, 1), {EveryOther, All & ~EveryOther}},
    };
    for (const auto& [clues, narrowed] : cases)
        EXPECT_EQ(NarrowLine({All, All}, clues, LargestSide), narrowed);
}

TEST(LineSolver, NeverSolvesAGridWhoseCluesFitAnother) {
    constexpr int Side = 3;
    std::map<std::vector<std::vector<int>>, std::vector<Grid>> gridsByClues;
    // Each number below 512 is one grid, its nine bits being the cells row by row.
    for (int cells = 0; cells < 1 << Side * Side; ++cells) {
        Grid grid(Side);
        for (int cell = 0; cell < Side * Side; ++cell) {
            if ((cells >> cell & 1) != 0) grid.Flip(cell % Side, cell / Side);
        }
        std::vector<std::vector<int>> clues;
        for (int line = 0; line < Side; ++line) {
            clues.push_back(CluesOf(grid.Row(line)));
            clues.push_back(CluesOf(grid.Column(line)));
        }
        // Grids that share all clues land in one entry; the solver must decide a grid exactly when
        // its entry holds no other.
        gridsByClues[clues].push_back(grid);
    }
    // At this side, reasoning on lines is enough for every grid that has clues of its own.
    for (const auto& [clues, grids] : gridsByClues) {
        for (const Grid& grid : grids)
            EXPECT_EQ(SolveByLines(grid).Solved(), grids.size() == 1) << grid.Text();
    }
}

TEST(LineSolver, NamesTheUndecidedCellsAndCountsItsSweeps) {
    // The two single cells at the top left could swap columns, so those four cells stay open while
    // the rest is decided.
    EXPECT_EQ(SolveByLines(GridOf("TUUUoUTUUoUUUUoTTTT")).Undecided, GridOf("TTUUoTTUUoUUUUoUUUU"));
    EXPECT_EQ(SolveByLines(GridOf("TTToUUUoTUT")).Sweeps, 1);
    // The first sweep settles the full top row and the full middle column. The cells beside them
    // follow from that result and need a second sweep, whereas the grid above is settled by its
    // rows alone.
    EXPECT_EQ(SolveByLines(GridOf("TTToUTUoUTU")).Sweeps, 2);
}

}  // namespace
}  // namespace tallygrid::content
