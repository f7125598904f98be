/*
 * Draws an overview of levels, ten to a row, each tile showing the level's number above its answer
 * grid and its picture side by side. Grids and digits are first drawn at one pixel for each cell
 * or dot and then enlarged, so their edges stay hard. The tile constants fix the layout, and the
 * sheet grows in height with the number of levels.
 */
#include "content/levels/contact_sheet.h"

#include "content/picture.h"

namespace tallygrid::content {
namespace {

constexpr Pixel Paper{0xe8, 0xe4, 0xdc, 255};
constexpr Pixel Ink{0x27, 0x30, 0x4f, 255};
constexpr Pixel White{255, 255, 255, 255};

constexpr int Columns = 10;
constexpr int PictureSide = 90;
constexpr int LabelHeight = 18;
constexpr int Gap = 4;
constexpr int TileWidth = 2 * PictureSide + 4 * Gap;
constexpr int TileHeight = LabelHeight + PictureSide + Gap;

Bitmap Enlarged(const Bitmap& source, int width, int height) {
    Bitmap enlarged(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Multiplying before dividing spreads the rounding: a side of 20 drawn at 90 gives
            // cells 4 or 5 pixels wide.
            enlarged.At(x, y) = source.At(x * source.Width / width, y * source.Height / height);
        }
    }
    return enlarged;
}

Bitmap InkOf(const Grid& grid) {
    Bitmap bitmap(grid.Side(), grid.Side());
    for (int y = 0; y < grid.Side(); ++y) {
        for (int x = 0; x < grid.Side(); ++x) bitmap.At(x, y) = grid.Filled(x, y) ? Ink : White;
    }
    return bitmap;
}

// The number must not be negative, because each character is used as an index into the digits.
Bitmap Label(int number) {
    // One octal digit for each row of three dots.
    constexpr int Digits[] = {075557, 026227, 071747, 071717, 055711, 074717, 074757, 071122, 075757, 075717};
    constexpr int Width = 3;
    constexpr int Height = 5;
    constexpr int Zoom = 3;
    const std::string text = std::to_string(number);
    Bitmap label(static_cast<int>(text.size()) * (Width + 1), Height, Paper);
    for (int place = 0; place < std::ssize(text); ++place) {
        for (int dot = 0; dot < Width * Height; ++dot) {
            // The highest of the 15 bits is the top left dot, and the rest follow row by row.
            // 026227 draws a 1, its rows being 2, 6, 2, 2 and 7.
            const bool inked = (Digits[text[place] - '0'] >> (Width * Height - 1 - dot) & 1) != 0;
            // The extra column after each digit stays paper and separates it from the next.
            if (inked) label.At(place * (Width + 1) + dot % Width, dot / Width) = Ink;
        }
    }
    return Enlarged(label, label.Width * Zoom, label.Height * Zoom);
}

}  // namespace

Bitmap ContactSheet(std::span<const Level> levels) {
    const int count = static_cast<int>(levels.size());
    // The rows are rounded up: 25 levels take (25 + 9) / 10 = 3 rows, so the sheet is 3 * 112 + 4
    // = 340 high.
    Bitmap sheet(Columns * TileWidth, (count + Columns - 1) / Columns * TileHeight + Gap, Paper);
    for (int index = 0; index < count; ++index) {
        const Level& level = levels[index];
        const int left = index % Columns * TileWidth + Gap;
        // Level index 23 lands in column 3 of row 2, at 3 * 196 + 4 = 592 across and 2 * 112 + 4 =
        // 228 down.
        const int top = index / Columns * TileHeight + Gap;
        Paste(sheet, Label(level.ID), left, top);
        Paste(sheet, Enlarged(InkOf(level.Answer), PictureSide, PictureSide), left, top + LabelHeight);
        Paste(sheet, Enlarged(level.Picture, PictureSide, PictureSide), left + PictureSide + Gap,
              top + LabelHeight);
    }
    return sheet;
}

}  // namespace tallygrid::content
