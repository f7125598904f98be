/*
 * Builds a mask of opacities for one piece and cuts a picture with it. The constructor opens the
 * cells inside the area, and each FillMask multiplies further shapes in, so a closed cell stays
 * closed. ApplyMask then scales the alpha of the source pixels.
 */
#include "screens/jigsaw/kit/puzzle_element.h"

#include <stdexcept>

namespace tallygrid {

using TextureUtility::ToColor;

PuzzleElement::PuzzleElement(int baseWidth, int baseHeight, TextureUtility::PixelRect area,
                             std::span<const Pixel> topPixels)
    : pixelOffset(area), maskWidth(baseWidth), maskHeight(baseHeight) {
    if (baseWidth <= 0 || baseHeight <= 0) throw std::invalid_argument("a mask needs a size");
    for (int y = 0; y < maskHeight; ++y) {
        for (int x = 0; x < maskWidth; ++x) mask.push_back(area.Contains(x, y) ? 1 : 0);
    }
    FillMask(mask, topPixels);
}

void PuzzleElement::FillMask(std::span<float> cells, std::span<const Pixel> fill) {
    if (cells.size() != fill.size()) throw std::invalid_argument("the pixels do not fit the mask");
    for (size_t i = 0; i < cells.size(); ++i) cells[i] *= ToColor(fill[i]).A;
}

void PuzzleElement::ApplyMask(std::span<const Pixel> sourcePixels, Bitmap& result) const {
    if (sourcePixels.size() != result.Pixels.size())
        throw std::invalid_argument("the pixels do not fit the texture");
    for (int y = 0; y < result.Height; ++y) {
        for (int x = 0; x < result.Width; ++x) {
            // Each pixel takes the nearest cell before it. The row is divided out before it is
            // multiplied by the width, so it stays whole: for a 4 by 4 mask on 8 by 8 pixels, x 5
            // and y 3 give 1 * 4 + 2, cell 6.
            const float cell =
                mask.at(y * maskHeight / result.Height * maskWidth + x * maskWidth / result.Width);
            const Color source = ToColor(sourcePixels[y * result.Width + x]);
            result.At(x, y) = TextureUtility::ToPixel(source.WithAlpha(source.A * cell));
        }
    }
}

}  // namespace tallygrid
