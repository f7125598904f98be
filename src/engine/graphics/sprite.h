#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/graphics/texture.h"

namespace tallygrid {

// A picture for an image: a region of pixels, or a drawing that is rasterised at the size it is shown in.
class Sprite : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Sprite;

    static SpritePtr FromBitmap(std::string path, Bitmap picture,
                                Texture::Filter filter = Texture::Filter::Smooth);
    static SpritePtr FromSvg(std::string path, std::string svg);
    // A PNG picture is decoded when it is first drawn; other kinds at once.
    static SpritePtr FromEncoded(std::string path, std::string bytes);

    Sprite(std::string path, Region pixels);
    Sprite(std::string path, std::shared_ptr<const std::string> svg, Vec2 size, Color tint);

    // The natural size, in reference pixels.
    Vec2 Size() const { return _size; }
    bool IsDrawing() const { return _svg != nullptr; }
    // A drawing under another name, with its colours multiplied by `tint`.
    SpritePtr Tinted(std::string path, Color tint) const;

    // What to draw for a sprite that covers `pixelSize` window pixels.
    Region RegionFor(Vec2 pixelSize, bool isGrey = false) const;

private:
    Region _pixels;
    std::shared_ptr<const std::string> _svg;
    Vec2 _size;
    Color _tint;
    std::uint64_t _identity;
};

// Named sprites in a fixed order.
//
// The first line of its file is "pixels" or "smooth", the filter of the sheet that lies beside it, followed
// by a line "name x y width height" for each sprite. Or it is "sprites", followed by lines "name path" or
// "name path colour" that name drawings; one that is missing is logged and left out.
class SpriteAtlas : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Atlas;

    // A patch is a single file, so there the sheet follows the lines, after this byte.
    static constexpr char SheetMark = '\0';

    SpriteAtlas(std::string path, std::string_view bytes);

    // A sprite's `Name` is the one it has here.
    const std::vector<SpritePtr>& Sprites() const { return _sprites; }

private:
    std::vector<SpritePtr> _sprites;
};

}  // namespace tallygrid
