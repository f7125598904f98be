/*
 * Picks the tip's side by comparing the tile with the centre on each axis separately.
 */
#include "screens/catalogue/cell_tip_pos.h"

#include "engine/platform/random.h"

namespace tallygrid {
namespace {

bool IsBeforeCenter(float tile, float center) {
    return tile == center ? random::Range(0, 2) == 0 : tile < center;
}

}  // namespace

CellTipPos TipSideOf(Vec2 tile, Vec2 center) {
    // A tile at (-50, 80) with the centre at (0, 0) gives right, then down: `RightDown`.
    const bool isRight = IsBeforeCenter(tile.x, center.x);
    const bool isUp = IsBeforeCenter(tile.y, center.y);
    if (isRight) return isUp ? CellTipPos::RightUp : CellTipPos::RightDown;
    return isUp ? CellTipPos::LeftUp : CellTipPos::LeftDown;
}

}  // namespace tallygrid
