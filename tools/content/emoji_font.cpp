/*
 * Opens a colour font through FreeType and turns single glyphs into bitmaps with straight alpha.
 * The constructor leaves the face at its first fixed size, on which each later glyph load relies.
 * A glyph is loaded into the face's own slot, copied out pixel by pixel and cropped.
 */
#include "content/emoji_font.h"

#include <algorithm>

#include <fmt/format.h>
#include <freetype/freetype.h>

#include "content/picture.h"

namespace tallygrid::content {
namespace {

// FreeType hands out blue, green, red and alpha, with the colours multiplied by the alpha.
Pixel StraightPixel(const unsigned char* bgra) {
    const std::uint8_t alpha = bgra[3];
    if (alpha == 0) return {};
    const auto straight = [alpha](int colour) {
        // A colour of 100 at alpha 128 becomes 100 * 255 / 128 = 199. The limit keeps a colour
        // above its alpha from wrapping round in a byte.
        return static_cast<std::uint8_t>(std::min(255, colour * 255 / alpha));
    };
    return {straight(bgra[2]), straight(bgra[1]), straight(bgra[0]), alpha};
}

}  // namespace

// The face is declared after the library and so is released before it, as FreeType needs.
EmojiFont::EmojiFont() : _library(nullptr, FT_Done_FreeType), _face(nullptr, FT_Done_Face) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw ContentError({EMOJI_FONT}, "FreeType does not start");
    _library.reset(library);

    FT_Face face = nullptr;
    if (FT_New_Face(library, EMOJI_FONT, 0, &face) != 0) throw ContentError({EMOJI_FONT}, "not a font");
    _face.reset(face);
    if (FT_Select_Size(face, 0) != 0) throw ContentError({EMOJI_FONT}, "the font holds no pictures");
}

Bitmap EmojiFont::Glyph(char32_t codePoint, const Place& place) {
    const FT_UInt index = FT_Get_Char_Index(_face.get(), codePoint);
    // Index 0 means that the font lacks the character. The pixel mode may be read once the load
    // has succeeded, so the order of these tests matters.
    if (index == 0 || FT_Load_Glyph(_face.get(), index, FT_LOAD_COLOR) != 0 ||
        _face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        throw ContentError(place,
                           fmt::format("the emoji font has no glyph {:X}", static_cast<int>(codePoint)));
    }
    const FT_Bitmap& source = _face->glyph->bitmap;
    Bitmap glyph(static_cast<int>(source.width), static_cast<int>(source.rows));
    for (int y = 0; y < glyph.Height; ++y) {
        for (int x = 0; x < glyph.Width; ++x) {
            // Rows are `pitch` bytes apart, which may be more than their pixels take.
            glyph.At(x, y) = StraightPixel(source.buffer + y * source.pitch + x * sizeof(Pixel));
        }
    }
    return CropToVisible(glyph);
}

}  // namespace tallygrid::content
