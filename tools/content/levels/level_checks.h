#pragma once

#include <span>

#include "content/levels/level.h"

namespace tallygrid::content {

// No grid occurs twice, even mirrored or turned, and no subject more than twice.
void CheckVariety(std::span<const Level> allLevels);

// Every board occurs, no puzzle has a subject twice, and a new player's first levels rise gently from a level
// that suits the hint tutorial. The levels are those of the table "Level", in order.
void CheckPuzzleLevels(std::span<const Level> levels);

}  // namespace tallygrid::content
