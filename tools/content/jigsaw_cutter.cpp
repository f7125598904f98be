/*
 * Cuts a scene into the cells of a hexagonal board by cropping a rectangle for each cell and
 * making what lies outside its hexagon transparent. Each trimmed piece is then checked for enough
 * outline to be recognised. Plain pieces are gathered and reported together at the end, so one run
 * shows every place in the scene that needs more detail.
 */
#include "content/jigsaw_cutter.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "content/picture.h"

namespace tallygrid::content {
namespace {

constexpr int Columns = 11;
constexpr int LongColumn = 10;
constexpr int Margin = 12;
constexpr int PieceWidth = 119;
constexpr int PieceHeight = 100;
// From a hexagon's centre to its left and right corners.
constexpr float Radius = 1000.f / 17;
constexpr float Overlap = 1.5f;

void TrimToHexagon(Bitmap& piece) {
    constexpr float HalfHeight = PieceHeight / 2.f;
    for (int y = 0; y < piece.Height; ++y) {
        // The half width shrinks evenly from about the radius in the middle row to about half of
        // it at the top and bottom, as a hexagon's does.
        const float halfWidth = Radius * (1 - std::abs(y + 0.5f - HalfHeight) / PieceHeight) + Overlap;
        for (int x = 0; x < piece.Width; ++x) {
            // Cover falls from 1 to 0 over one pixel across the slanted edge, which smooths it.
            const float cover = std::clamp(halfWidth - std::abs(x + 0.5f - Radius) + 0.5f, 0.f, 1.f);
            piece.At(x, y).A = static_cast<std::uint8_t>(255 * cover);
        }
    }
}

// Whether the piece shows some outline, rather than one colour or a smooth blend.
bool HasDetail(const Bitmap& piece) {
    constexpr int Reach = 2;
    constexpr int VisibleStep = 40;
    constexpr int FewestOutlinePixels = 100;
    int outlinePixels = 0;
    // Starting at Reach keeps both neighbours inside the piece. Trimming changed alpha alone, so
    // the cut edge does not itself count as an outline.
    for (int y = Reach; y < piece.Height; ++y) {
        for (int x = Reach; x < piece.Width; ++x) {
            const Pixel here = piece.At(x, y);
            const auto differs = [here](Pixel near) {
                return std::abs(here.R - near.R) + std::abs(here.G - near.G) + std::abs(here.B - near.B) >=
                       VisibleStep;
            };
            if (here.A > 0 && (differs(piece.At(x - Reach, y)) || differs(piece.At(x, y - Reach))))
                ++outlinePixels;
        }
    }
    return outlinePixels >= FewestOutlinePixels;
}

}  // namespace

std::vector<AtlasSprite> CutJigsaw(const Bitmap& scene, const Place& place) {
    std::vector<AtlasSprite> pieces;
    std::string plainCentres;
    for (int column = 0; column < Columns; ++column) {
        const bool isShort = column % 2 == 1;
        // Neighbouring columns lie one and a half radii apart, since their slanted edges
        // interlock: column 1 starts at 12 + 88 = 100.
        const int left = Margin + static_cast<int>(std::lround(column * 1.5f * Radius));
        const int bottom = scene.Height - Margin - (isShort ? PieceHeight / 2 : 0);
        // Odd columns start half a piece higher and hold one piece fewer. Six columns of 10 and
        // five of 9 make 105.
        for (int row = 1; row <= LongColumn - isShort; ++row) {
            const int top = bottom - row * PieceHeight;
            Bitmap piece = Crop(scene, left, top, PieceWidth, PieceHeight);
            TrimToHexagon(piece);
            if (!HasDetail(piece))
                plainCentres += fmt::format(" {},{}", left + PieceWidth / 2, top + PieceHeight / 2);
            pieces.push_back({std::to_string(pieces.size() + 1), std::move(piece)});
        }
    }
    if (!plainCentres.empty()) throw ContentError(place, "the pieces are too plain around" + plainCentres);
    return pieces;
}

}  // namespace tallygrid::content
