#include "screens/widgets/text_spacing.h"

#include "engine/platform/log.h"
#include "engine/templates/binder.h"

namespace tallygrid {

void TextSpacing::Bind(Binder& bind) {
    bind.Value("Spacing", Spacing);
}

void TextSpacing::Rearrange(const Text& text, std::vector<PlacedGlyph>& glyphs) {
    if (!IsEnabled()) return;
    for (PlacedGlyph& glyph : glyphs) {
        const float anchorColumn = text.Style().Alignment.x * (glyph.LineLength - 1);
        glyph.Pen.x += Spacing * (glyph.Column - anchorColumn);
    }
}

void TextSpacing::OnEnable() {
    if (Text* text = Object().GetComponent<Text>()) {
        text->Invalidate();
    } else {
        log::Error("Missing Text component");
    }
}

void TextSpacing::OnDisable() {
    if (Text* text = Object().GetComponent<Text>()) text->Invalidate();
}

}  // namespace tallygrid
