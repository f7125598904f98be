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
    return static_cast<int>(std::sqrt(area)) + widest + 2 * Gap;
}

}  // namespace

void WriteAtlas(const std::filesystem::path& path, Filtering filtering,
                std::span<const AtlasSprite> sprites) {
    const int width = SheetWidth(sprites);
    int height = Gap;
    std::vector<Corner> corners;
    Corner next;
    for (const AtlasSprite& sprite : sprites) {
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
        listing += fmt::format("{} {} {} {} {}\n", name, x, y, picture.Width, picture.Height);
    }
    WriteFile(path.string() + ".png", sheet.EncodePng());
    WriteFile(path.string() + ".atlas", listing);
}

}  // namespace tallygrid::content
