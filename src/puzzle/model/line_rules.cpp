/*
 * Splits a line into runs of filled cells and compares these with the clues. Counting from the
 * line's end reuses the count from its start, with cells and clues both reversed.
 */
#include "puzzle/model/line_rules.h"

#include <algorithm>
#include <numeric>

namespace tallygrid::line_rules {
namespace {

struct Run {
    int Length;
    // One past its last cell.
    int End;
};

// Filled cells 0, 1 and 3 give the runs {2, 2} and {1, 4}.
std::vector<Run> RunsOf(const std::vector<bool>& filled) {
    std::vector<Run> runs;
    for (int place = 0; place < std::ssize(filled); ++place) {
        if (!filled[place]) continue;
        if (runs.empty() || runs.back().End != place) runs.push_back({0, place});
        ++runs.back().Length;
        ++runs.back().End;
    }
    return runs;
}

// How many runs from the start equal their clues and leave room behind them for all later clues.
int CountPlacedFromStart(const std::vector<bool>& filled, const std::vector<int>& clues) {
    const int size = static_cast<int>(filled.size());
    // The shortest stretch that holds all clues with single gaps. Clues 2 and 1 need 4; past the
    // first, 1 is left, so on 5 cells the first run must end by 3.
    int rest = std::reduce(clues.begin(), clues.end()) + static_cast<int>(clues.size()) - 1;
    int placed = 0;
    for (const Run& run : RunsOf(filled)) {
        rest -= clues[placed] + 1;
        if (run.Length != clues[placed] || size - 1 - run.End < rest) break;
        ++placed;
    }
    return placed;
}

}  // namespace

std::vector<int> CluesOf(const std::vector<bool>& filled) {
    std::vector<int> clues;
    for (const Run& run : RunsOf(filled)) clues.push_back(run.Length);
    if (clues.empty()) clues.push_back(0);
    return clues;
}

std::vector<int> MarkPlacedClues(const std::vector<bool>& filled, const std::vector<int>& clues) {
    std::vector<int> marks(clues.size());
    // The limit on runs also keeps `clues[placed]` in range in `CountPlacedFromStart`.
    if (clues.size() == 1 || RunsOf(filled).size() > clues.size()) return marks;

    if (const int fromStart = CountPlacedFromStart(filled, clues)) {
        std::fill_n(marks.begin(), fromStart, 1);
    } else {
        const int fromEnd =
            CountPlacedFromStart({filled.rbegin(), filled.rend()}, {clues.rbegin(), clues.rend()});
        std::fill_n(marks.rbegin(), fromEnd, 1);
    }
    return marks;
}

}  // namespace tallygrid::line_rules
