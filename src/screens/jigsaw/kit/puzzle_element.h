#pragma once

#include "engine/core/geometry.h"
#include "screens/jigsaw/kit/texture_utility.h"

namespace tallygrid {

// The cut-out of one piece: a mask over the piece's rectangle, from which the shapes of its sides are taken
// away, and which then cuts the piece out of its part of the picture. Pixel arrays that are not as long as
// their mask or texture throw std::invalid_argument.
class PuzzleElement {
public:
    // The mask is open inside `area`, as far as `topPixels` are opaque.
    PuzzleElement(int baseWidth, int baseHeight, TextureUtility::PixelRect area,
                  std::span<const Pixel> topPixels);
    PuzzleElement(int baseWidth, int baseHeight, std::span<const Pixel> topPixels)
        : PuzzleElement(baseWidth, baseHeight, {0, 0, baseWidth, baseHeight}, topPixels) {}

    // Multiplies each cell by the opacity of its pixel.
    static void FillMask(std::span<float> cells, std::span<const Pixel> fill);
    // Writes the pixels to `result`, with the mask stretched over them.
    void ApplyMask(std::span<const Pixel> sourcePixels, Bitmap& result) const;

    // The shapes of the sides, in the numbering of whoever cuts the picture.
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    Bitmap texture;
    Vec2 pivot{0.5f};
    TextureUtility::PixelRect pixelOffset;
    // Row by row from the top, each from 0 to 1.
    std::vector<float> mask;
    int maskWidth;
    int maskHeight;
};

}  // namespace tallygrid
