#pragma once

#include <vector>

#include "content/atlas.h"
#include "content/content_error.h"

namespace tallygrid::content {

// Cuts a scene into the 105 flat-topped hexagons of the jigsaw board, named by their cell numbers: column by
// column from the left, each from the bottom up. Slanted edges overlap by a hair, so that no seam shows.
// Throws a ContentError for `place` if a piece is too plain to be placed by eye.
std::vector<AtlasSprite> CutJigsaw(const Bitmap& scene, const Place& place);

}  // namespace tallygrid::content
