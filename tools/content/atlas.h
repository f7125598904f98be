#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "engine/graphics/bitmap.h"

namespace tallygrid::content {

struct AtlasSprite {
    std::string Name;
    Bitmap Picture;
};

// How the game scales an atlas: showing its pixels, or smoothing them.
enum class Filtering { Pixels, Smooth };

// Packs the sprites into `path`.png, with a gap around each, and lists them in their order in
// `path`.atlas: the filtering on the first line, then "name x y width height" for each.
void WriteAtlas(const std::filesystem::path& path, Filtering filtering, std::span<const AtlasSprite> sprites);

}  // namespace tallygrid::content
