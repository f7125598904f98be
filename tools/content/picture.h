#pragma once

#include "engine/graphics/bitmap.h"

namespace tallygrid::content {

// The part of `source` whose top left corner is at `left`, `top`. It must lie inside.
Bitmap Crop(const Bitmap& source, int left, int top, int width, int height);

// The smallest part of `source` that holds all its visible pixels.
Bitmap CropToVisible(const Bitmap& source);

// Replaces the pixels of `target` from `left`, `top` on with `source`, which must fit.
void Paste(Bitmap& target, const Bitmap& source, int left, int top);

}  // namespace tallygrid::content
