#pragma once

#include <memory>
#include <unordered_map>

#include "engine/assets/asset.h"
#include "engine/graphics/texture.h"

namespace tallygrid {

// A type face. It takes the characters that it lacks from the fallback face, which has both Chinese scripts.
// Measures are shares of the font size, so a layout does not depend on the resolution.
class Font : public Asset {
public:
    static constexpr AssetKind Kind = AssetKind::Font;
    // A glyph can stand at this many places within a pixel.
    static constexpr int Phases = 3;

    // A white glyph, and its top left corner in pixels from the pen on the base line.
    struct Glyph {
        Region Pixels;
        Vec2 Offset{0};
    };

    static const FontPtr& Default();
    // The file of the fallback face.
    static std::string FallbackFile();

    // Throws when the bytes are no font.
    Font(std::string path, std::string bytes);
    ~Font() override;

    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);
    const Glyph& Rasterize(char32_t character, float pixelSize, int phase);

private:
    class Face;

    Face& FaceFor(char32_t character);

    std::unique_ptr<Face> _face;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kernings;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    int _generation = -1;
};

}  // namespace tallygrid
