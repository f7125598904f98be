#pragma once

#include <string>

namespace tallygrid {

// Names one sprite inside an atlas.
struct SpriteData {
    std::string AtlasName;
    std::string SpriteName;
};

}  // namespace tallygrid
