#pragma once

#include <memory>

#include "content/content_error.h"
#include "engine/graphics/bitmap.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace tallygrid::content {

// The installed colour emoji font, whose glyphs are the subjects of levels and the figures of scenes.
class EmojiFont {
public:
    EmojiFont();

    // The glyph at the font's one size (at most 136 x 128), cropped to its visible pixels. Throws a
    // ContentError for `place` if the font lacks it.
    Bitmap Glyph(char32_t codePoint, const Place& place);

private:
    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> _library;
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> _face;
};

}  // namespace tallygrid::content
