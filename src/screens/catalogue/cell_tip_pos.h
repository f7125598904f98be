#pragma once

#include "engine/core/geometry.h"

namespace tallygrid {

// The side of a level's tile on which its tip opens.
enum class CellTipPos { LeftUp = 1, LeftDown, RightUp, RightDown };

// The side that faces the centre. Where the tile is level with it, either side at random.
CellTipPos TipSideOf(Vec2 tile, Vec2 center);

}  // namespace tallygrid
