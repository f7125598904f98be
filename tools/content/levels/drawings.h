#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "content/content_error.h"
#include "content/levels/grid.h"
#include "engine/graphics/bitmap.h"

namespace tallygrid::content {

// A subject drawn cell by cell. Its picture is clear where the backdrop shows.
struct Drawing {
    Place At;
    Grid Answer;
    Bitmap Picture;
};

// The drawings by subject. The format is described at the top of content/drawings.txt.
std::map<std::string, Drawing> ReadDrawings(const std::filesystem::path& file);

}  // namespace tallygrid::content
