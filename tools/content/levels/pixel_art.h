#pragma once

#include "content/levels/palette.h"

namespace tallygrid::content {

// Shrinks a picture into the middle of a square of `side` cells. Each cell takes the colour that covers most
// of it, never a blend, and small marks such as eyes keep a cell although they would be outvoted.
PalettePicture ToPixelArt(const PalettePicture& picture, int side);

}  // namespace tallygrid::content
