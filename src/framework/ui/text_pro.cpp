/*
 * Moves the glyphs that the ordinary layout has placed: a glyph's line number decides how far left
 * it stands, and its column number how far down.
 */
#include "framework/ui/text_pro.h"

#include "engine/templates/binder.h"

namespace tallygrid {

void TextPro::SetVertical(bool vertical) {
    _isVertical = vertical;
    Invalidate();
}

void TextPro::Bind(Binder& bind) {
    bind.Value("vertical", _isVertical);
    Text::Bind(bind);
}

void TextPro::Rearrange(const Text&, std::vector<PlacedGlyph>& glyphs) {
    if (!_isVertical) return;
    const float pitch = Style().LineHeight * FontSize();
    const Vec2 firstCenter = Object().LocalRect().Max - std::floor(FontSize() / 2);
    for (PlacedGlyph& glyph : glyphs) {
        const Vec2 center = firstCenter - Vec2(glyph.Line, glyph.Column) * pitch;
        glyph.Pen = center - Vec2(glyph.Advance, TextLayout::CapHeight * FontSize()) / 2.f;
    }
}

}  // namespace tallygrid
