#pragma once

#include <utility>
#include <vector>

#include "puzzle/model/game_data.h"

namespace tallygrid {

// The strokes that win the puzzle from where it stands, when it has no wrong mark: one along each run of
// missing cells, row by row, as {first cell, last cell}.
std::vector<std::pair<BLpoint, BLpoint>> SolvingStrokes(const GameData& puzzle);

}  // namespace tallygrid
