#pragma once

#include <optional>

#include "content/levels/grid.h"
#include "content/levels/palette.h"

namespace tallygrid::content {

// Turns square pixel art into a grid that is well filled and can be solved line by line, or into nothing if
// it finds none. The subject's outline is always filled; inside it, those colours stay empty that bring out
// the most of its drawing. A few cells of the subject may be flipped to make the grid solvable.
std::optional<Grid> ToSolvableGrid(const PalettePicture& art);

}  // namespace tallygrid::content
