#pragma once

#include <map>

#include "content/emoji_font.h"
#include "content/levels/drawings.h"
#include "content/levels/level.h"
#include "content/levels/palette.h"
#include "content/tables/source_table.h"

namespace tallygrid::content {

// Makes the level that a row's "Size", "Subject" and "Glyph" ask for, and proves that it can be solved.
class LevelMaker {
public:
    explicit LevelMaker(const std::filesystem::path& drawingsFile) : _drawings(ReadDrawings(drawingsFile)) {}

    Level Make(const Row& row);

private:
    Drawing DrawnByHand(const Row& row) const;
    Drawing DrawnFromGlyph(const Row& row, char32_t glyph);

    std::map<std::string, Drawing> _drawings;
    EmojiFont _font;
    std::map<char32_t, PalettePicture> _glyphs;
};

}  // namespace tallygrid::content
