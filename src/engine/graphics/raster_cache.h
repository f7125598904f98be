#pragma once

#include <compare>
#include <cstdint>
#include <functional>

#include "engine/graphics/texture.h"

// Keeps what was rasterised for the display: glyphs, shapes and drawings. Small pictures share a few large
// textures, so that most of a frame is one batch.
namespace tallygrid::raster_cache {

struct Key {
    // 0 for a shape, else the identity of a drawing.
    std::uint64_t Source;
    int Width;
    int Height;
    int Details[3];

    auto operator<=>(const Key&) const = default;
};

// Stores a picture whose owner remembers the region itself, for the present generation.
Region Add(const Bitmap& picture);
Region Get(const Key& key, const std::function<Bitmap()>& rasterize);
// Plain white; in `preferred` when that is one of the shared textures.
const Region& White(const Texture* preferred);

// Empties the cache when it has outgrown its budget, which begins a new generation.
void Trim();
// Empties the cache and begins a new generation.
void Clear();
int Generation();

}  // namespace tallygrid::raster_cache
