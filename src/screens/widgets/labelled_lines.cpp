/*
 * Goes through a laid-out text line by line, colours each label and pushes the value to the right.
 * A line without a colon is coloured whole and stays in place.
 */
#include "screens/widgets/labelled_lines.h"

#include <span>

#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

bool IsColon(const PlacedGlyph& glyph) {
    return glyph.Character == U':' || glyph.Character == U'：';
}

}  // namespace

void LabelledLines::Rearrange(const Text& text, std::vector<PlacedGlyph>& glyphs) {
    const float rightEdge = text.Object().LocalRect().Max.x;
    for (auto first = glyphs.begin(); first != glyphs.end();) {
        const auto end = std::find_if(first, glyphs.end(),
                                      [&](const PlacedGlyph& glyph) { return glyph.Line != first->Line; });
        const std::span line(first, end);
        // The space left after the last glyph: with the edge at 200, a pen at 150 and an advance
        // of 10, the value moves by 40.
        const float room = rightEdge - line.back().Pen.x - line.back().Advance;
        bool isValue = false;
        for (PlacedGlyph& glyph : line) {
            if (isValue) {
                glyph.Pen.x += room;
            } else {
                glyph.SpanColor = _labelColor;
                // Tested after colouring, so the first colon belongs to the label; a later one, as
                // in "Time: 10:30", moves with the value.
                isValue = IsColon(glyph);
            }
        }
        first = end;
    }
}

void LabelledLines::Bind(Binder& bind) {
    bind.Value("labelColor", _labelColor);
}

}  // namespace tallygrid
