#pragma once

#include <vector>

// How one line of cells relates to its clues. A line is given as whether each of its cells is filled.
namespace tallygrid::line_rules {

// The lengths of the runs of filled cells, or the single clue 0.
std::vector<int> CluesOf(const std::vector<bool>& filled);

// For a line that does not match its clues yet: 1 for each clue whose run seems to be in place. Clues are
// marked from the line's start when its first run qualifies, and otherwise from its end.
std::vector<int> MarkPlacedClues(const std::vector<bool>& filled, const std::vector<int>& clues);

}  // namespace tallygrid::line_rules
