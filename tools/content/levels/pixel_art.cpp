/*
 * Shrinks a picture to a square of cells and then puts back small dark spots that got lost.
 * ToPixelArt lays an Axis along each direction, both at the scale that fits the longer one to the
 * side, and CellColour lets the pixels under each cell vote by area. RestoreDarkMarks runs last,
 * because it compares the picture's patches with the finished cells. The art keeps the picture's
 * palette in the same order, so an index means the same colour in both.
 */
#include "content/levels/pixel_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace tallygrid::content {
namespace {

constexpr int Clear = PalettePicture::Clear;

// How the pixels along one axis of the picture fall on the cells.
struct Axis {
    // The order matters: members are initialised as declared, and Margin is computed from Cells.
    int Pixels = 0;
    int Cells = 0;
    int Margin = 0;

    // Cells are rounded to the nearest, but at least 1. For a picture of 100 by 60 and a side of
    // 15, the height gets (900 + 50) / 100 = 9 cells and a margin of 3.
    Axis(int pixels, int longestPixels, int side)
        : Pixels(pixels),
          Cells(std::max(1, (pixels * side + longestPixels / 2) / longestPixels)),
          Margin((side - Cells) / 2) {}

    // The start rounds down and the end rounds up, so a pixel on a border belongs to both cells.
    // With 100 pixels on 15 cells, cell 0 takes pixels 0 to 6 and cell 1 takes 6 to 13.
    int FirstPixel(int cell) const { return cell * Pixels / Cells; }
    int EndPixel(int cell) const { return ((cell + 1) * Pixels + Cells - 1) / Cells; }
    // Unlike the cells above, this one counts from the edge of the art, margin included.
    int CellAt(double pixel) const { return Margin + static_cast<int>((pixel + 0.5) * Cells / Pixels); }

    // In units of which a cell is `Pixels` long and a pixel `Cells`.
    int Overlap(int cell, int pixel) const {
        // With 100 pixels on 15 cells, pixel 6 gives min(100, 105) - 90 = 10 to cell 0 and 105 -
        // 100 = 5 to cell 1, together its full length of 15.
        return std::min((cell + 1) * Pixels, (pixel + 1) * Cells) - std::max(cell * Pixels, pixel * Cells);
    }
};

// Like colours vote together, so that two shades of fur do not lose to a smaller patch of white.
int Winner(const std::array<int, MostColours>& votes, const std::vector<Pixel>& palette) {
    constexpr int AlikeDistance = 60;
    int winner = 0;
    int mostSupport = 0;
    for (int index = 0; index < std::ssize(palette); ++index) {
        if (votes[index] == 0) continue;
        int support = 0;
        for (int other = 0; other < std::ssize(palette); ++other) {
            if (votes[other] == 0) continue;
            // Two browns at distance 20 with 30 and 25 votes give the first 30 * 60 + 25 * 40 =
            // 2800, which beats a distant white with 40 * 60 = 2400.
            support +=
                votes[other] * std::max(0, AlikeDistance - ColourDistance(palette[index], palette[other]));
        }
        if (support <= mostSupport) continue;
        mostSupport = support;
        winner = index;
    }
    return winner;
}

int CellColour(const PalettePicture& picture, const Axis& across, const Axis& down, int cellX, int cellY) {
    constexpr int LeastCoverPercent = 42;
    std::array<int, MostColours> votes{};
    for (int y = down.FirstPixel(cellY), endY = down.EndPixel(cellY); y < endY; ++y) {
        for (int x = across.FirstPixel(cellX), endX = across.EndPixel(cellX); x < endX; ++x) {
            const int index = picture.At(x, y);
            if (index != Clear) votes[index] += across.Overlap(cellX, x) * down.Overlap(cellY, y);
        }
    }
    const int cover = std::reduce(votes.begin(), votes.end());
    // A fully covered cell adds up to the product of both pixel counts: 6000 for 100 by 60, of
    // which 2520 are enough.
    if (cover * 100 < LeastCoverPercent * across.Pixels * down.Pixels) return Clear;
    return Winner(votes, picture.Palette);
}

// Touching pixels of one colour.
struct Patch {
    int Colour = Clear;
    int Area = 0;
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Clears the patch around a pixel out of `picture`, and measures it.
Patch TakePatch(PalettePicture& picture, int startX, int startY) {
    // The start must not be clear: beyond the picture everything is clear, so the walk to the left
    // would never end.
    Patch patch{picture.At(startX, startY), 0, startX, startY, startX, startY};
    std::vector<std::pair<int, int>> seeds{{startX, startY}};
    while (!seeds.empty()) {
        auto [x, y] = seeds.back();
        seeds.pop_back();
        // Another span may have cleared this seed since it was stored.
        if (picture.At(x, y) != patch.Colour) continue;
        while (picture.At(x - 1, y) == patch.Colour) --x;
        patch.Left = std::min(patch.Left, x);
        for (const int first = x; picture.At(x, y) == patch.Colour; ++x) {
            picture.Indexes[y * picture.Width + x] = Clear;
            ++patch.Area;
            for (const int row : {y - 1, y + 1}) {
                // One seed for each touching span is enough, since the walk to the left finds
                // where it begins.
                const bool startsSpan = x == first || picture.At(x - 1, row) != patch.Colour;
                if (startsSpan && picture.At(x, row) == patch.Colour) seeds.emplace_back(x, row);
            }
        }
        patch.Right = std::max(patch.Right, x - 1);
        patch.Top = std::min(patch.Top, y);
        patch.Bottom = std::max(patch.Bottom, y);
    }
    return patch;
}

// A compact spot of about a cell's size.
bool IsMark(const Patch& patch, double cellLength) {
    constexpr double LeastCells = 0.25;
    constexpr double LongestCells = 2.2;
    constexpr int LeastPixels = 12;
    const int length = std::max(patch.Right - patch.Left, patch.Bottom - patch.Top) + 1;
    // The last test wants a third of the square around the longer side: 10 by 4 pixels pass with
    // 120 against 100, 10 by 3 fail with 90.
    return patch.Area >= LeastPixels && patch.Area >= LeastCells * cellLength * cellLength &&
           length <= LongestCells * cellLength && patch.Area * 3 >= length * length;
}

bool Shows(const PalettePicture& art, const Patch& patch, const Axis& across, const Axis& down) {
    for (int y = down.CellAt(patch.Top); y <= down.CellAt(patch.Bottom); ++y) {
        for (int x = across.CellAt(patch.Left); x <= across.CellAt(patch.Right); ++x) {
            if (art.At(x, y) == patch.Colour) return true;
        }
    }
    return false;
}

// The picture is taken by value because TakePatch clears it; that also makes the scan meet each
// patch just once.
void RestoreDarkMarks(PalettePicture& art, PalettePicture picture, const Axis& across, const Axis& down) {
    constexpr int LeastContrast = 55;
    const double cellLength = static_cast<double>(across.Pixels) / across.Cells;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            if (picture.At(x, y) == Clear) continue;
            const Patch patch = TakePatch(picture, x, y);
            if (!IsMark(patch, cellLength) || Shows(art, patch, across, down)) continue;

            const int cellX = across.CellAt((patch.Left + patch.Right) / 2.0);
            const int cellY = down.CellAt((patch.Top + patch.Bottom) / 2.0);
            int& cell = art.Indexes[cellY * art.Width + cellX];
            // A mark never extends the outline, and a clear cell has no palette entry to compare
            // with.
            if (cell == Clear) continue;
            // The sign counts: a mark of brightness 120 on a cell of 200 gives 80 and is painted,
            // the reverse gives -80 and is not.
            const int contrast = Brightness(art.Palette[cell]) - Brightness(art.Palette[patch.Colour]);
            if (contrast >= LeastContrast) cell = patch.Colour;
        }
    }
}

}  // namespace

PalettePicture ToPixelArt(const PalettePicture& picture, int side) {
    const int longest = std::max(picture.Width, picture.Height);
    const Axis across(picture.Width, longest, side);
    const Axis down(picture.Height, longest, side);

    PalettePicture art{side, side, picture.Palette, std::vector<int>(side * side, Clear)};
    for (int y = 0; y < down.Cells; ++y) {
        for (int x = 0; x < across.Cells; ++x) {
            art.Indexes[(down.Margin + y) * side + across.Margin + x] =
                CellColour(picture, across, down, x, y);
        }
    }
    RestoreDarkMarks(art, picture, across, down);
    return art;
}

}  // namespace tallygrid::content
