#pragma once

#include <span>
#include <vector>

#include "content/levels/grid.h"

namespace tallygrid::content {

constexpr int LargestSide = 35;

// What is still possible for each cell of a line. A cell in both sets is undecided.
struct LineOptions {
    LineBits MayFill = 0;
    LineBits MayClear = 0;

    bool operator==(const LineOptions&) const = default;
};

// The lengths of a line's runs of filled cells; none for an empty line.
std::vector<int> CluesOf(LineBits line);

// Keeps only the options that occur in some placement of all the clues in a line of `length` cells.
LineOptions NarrowLine(LineOptions options, std::span<const int> clues, int length);

// How far a player gets who reasons on one line at a time and never guesses.
struct Solving {
    // The cells that stay undecided. If there are none, the clues have exactly one solution.
    Grid Undecided;
    // How often the solver went over all rows, or all columns, and decided something.
    int Sweeps = 0;

    bool Solved() const { return Undecided.FilledCount() == 0; }
};

Solving SolveByLines(const Grid& answer);

}  // namespace tallygrid::content
