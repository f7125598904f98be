#pragma once

#include <filesystem>
#include <span>

#include "content/source_lines.h"
#include "engine/graphics/bitmap.h"

namespace tallygrid::content {

constexpr int SceneSide = 1024;

// Draws the SVG picture `backdrop`, then the figures that `lines` place on it, the first at the back:
//
//     cloud 200 140,90 610,150       figures/cloud.svg beside the backdrop, 200 wide, at two centres
//     U+1F98A 110 mirrored 300,840   a glyph of the emoji font, facing the other way
//
// Centres are in pixels from the top left; a figure may reach over the edge.
Bitmap PaintScene(const std::filesystem::path& backdrop, std::span<const SourceLine> lines);

}  // namespace tallygrid::content
