/*
 * Packs sprites row by row into one sheet and writes it as a picture beside a text listing of
 * where each lies. The width is settled first from the sprites' sizes; a first pass then places
 * the corners and grows the height, so that the sheet can be allocated before a second pass draws.
 * Both passes run in the order given, which makes corners[index] belong to sprites[index].
 */
#include "content/atlas.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "content/files.h"
#include "content/picture.h"

namespace tallygrid::content {
namespace {

constexpr int Gap = 2;

struct Corner {
    int X = Gap;
    int Y = Gap;
};

// A width that makes the sheet roughly square.
int SheetWidth(std::span<const AtlasSprite> sprites) {
    int area = 0;
    int widest = 0;
    for (const AtlasSprite& sprite : sprites) {
        area += (sprite.Picture.Width + Gap) * (sprite.Picture.Height + Gap);
        widest = std::max(widest, sprite.Picture.Width);
    }
    // Adding the widest sprite and both gaps guarantees that any sprite fits a row of its own.
    // Sprites of 10x10 and 20x10 have an area of 144 + 264 = 408, which gives 20 + 20 + 4 = 44.
    return static_cast<int>(std::sqrt(area)) + widest + 2 * Gap;
}

// Smoothing reads a pixel beyond a sprite's edge, and must not find the transparent gap there.
void RepeatEdges(Bitmap& sheet, int left, int top, int width, int height) {
    Paste(sheet, Crop(sheet, left, top, 1, height), left - 1, top);
    Paste(sheet, Crop(sheet, left + width - 1, top, 1, height), left + width, top);
    // The rows come after the columns and are two pixels wider, so that they carry the repeated
    // columns into the corners.
    Paste(sheet, Crop(sheet, left - 1, top, width + 2, 1), left - 1, top - 1);
    Paste(sheet, Crop(sheet, left - 1, top + height - 1, width + 2, 1), left - 1, top + height);
}

}  // namespace

void WriteAtlas(const std::filesystem::path& path, Filtering filtering,
                std::span<const AtlasSprite> sprites) {
    const int width = SheetWidth(sprites);
    int height = Gap;
    std::vector<Corner> corners;
    Corner next;
    for (const AtlasSprite& sprite : sprites) {
        // `height` already lies a gap below the lowest sprite so far, so a new row there touches
        // none above.
        if (next.X + sprite.Picture.Width + Gap > width) next = {Gap, height};
        corners.push_back(next);
        next.X += sprite.Picture.Width + Gap;
        height = std::max(height, next.Y + sprite.Picture.Height + Gap);
    }

    Bitmap sheet(width, height);
    std::string listing = filtering == Filtering::Pixels ? "pixels\n" : "smooth\n";
    for (size_t index = 0; index < sprites.size(); ++index) {
        const auto& [name, picture] = sprites[index];
        const auto [x, y] = corners[index];
        Paste(sheet, picture, x, y);
        if (filtering == Filtering::Smooth) RepeatEdges(sheet, x, y, picture.Width, picture.Height);
        listing += fmt::format("{} {} {} {} {}\n", name, x, y, picture.Width, picture.Height);
    }
    WriteFile(path.string() + ".png", sheet.EncodePng());
    WriteFile(path.string() + ".atlas", listing);
}

}  // namespace tallygrid::content
