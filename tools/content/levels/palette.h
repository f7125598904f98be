#pragma once

#include <vector>

#include "engine/graphics/bitmap.h"

namespace tallygrid::content {

constexpr int MostColours = 9;

// From 0 for black to 255 for white, as the eye sees it.
int Brightness(Pixel colour);

// From 0 for equal colours to 255 between black and white.
int ColourDistance(Pixel first, Pixel second);

// A picture of a few flat colours, each pixel either one of them or clear.
struct PalettePicture {
    static constexpr int Clear = -1;

    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Palette;
    std::vector<int> Indexes;

    // Everything outside the picture is clear.
    int At(int x, int y) const {
        return x >= 0 && y >= 0 && x < Width && y < Height ? Indexes[y * Width + x] : Clear;
    }

    Bitmap ToBitmap() const;
};

// Repaints a picture in its most telling colours. The blends along its edges never become one of them.
PalettePicture ReduceColours(const Bitmap& picture);

}  // namespace tallygrid::content
