#pragma once

#include <string_view>

#include "engine/assets/asset.h"

namespace tallygrid::assets {

// A type of file, and the kind of asset that it holds.
struct Format {
    std::string_view Extension;
    AssetKind Kind;

    bool Serves(AssetKind wanted) const { return wanted == AssetKind::Any || wanted == Kind; }
};

// In the order in which they are looked for: an atlas stands before the sheet that shares its path.
inline constexpr Format Formats[] = {
    {".atlas", AssetKind::Atlas}, {".xml", AssetKind::Template}, {".json", AssetKind::Text},
    {".txt", AssetKind::Text},    {".svg", AssetKind::Sprite},   {".png", AssetKind::Sprite},
    {".wav", AssetKind::Sound},   {".ttf", AssetKind::Font},
};

}  // namespace tallygrid::assets
