#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace tallygrid {

struct TextStyle {
    FontPtr Face;
    float Size = 40;
    // Where the lines stand in their box: 0 is left and bottom, 1 is right and top.
    Vec2 Alignment{0.5f};
    // From one base line to the next, as a share of the size.
    float LineHeight = 1.25f;
    // The width of a blank as a share of the size; at 0 the face's own.
    float BlankWidth = 0;
    bool Wraps = true;
    // Whether <color=...>, with a colour as templates write it, begins a coloured span that </color> ends.
    bool HasSpans = true;
};

struct PlacedGlyph {
    char32_t Character;
    // On the base line.
    Vec2 Pen;
    float Advance;
    int Line;
    // The place within the line, and how many that line holds.
    int Column;
    int LineLength;
    std::optional<Color> SpanColor;
};

// A text broken into lines and placed in a box. Latin text breaks at blanks, Chinese between characters but
// never before closing punctuation, not even inside a word too long for its line. A line that is a third full
// ends at its last blank or punctuation rather than between two characters of a word. CR LF is one break.
struct TextLayout {
    // The height of capitals and digits as a share of the size. A line centres them.
    static constexpr float CapHeight = 0.7f;

    std::vector<PlacedGlyph> Glyphs;
    Vec2 Extent{0};
    float Size = 0;
    // A word was too long for a line of its own.
    bool SplitsWord = false;

    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, const Rect& box);
};

}  // namespace tallygrid
