/*
 * Moves each glyph of a line sideways by its distance, in columns, from the column at which the
 * line is anchored. The pen positions change only in Rearrange. Enabling and disabling merely
 * invalidate the text beside it.
 */
#include "screens/widgets/text_spacing.h"

#include "engine/platform/log.h"
#include "engine/templates/binder.h"

namespace tallygrid {

void TextSpacing::Bind(Binder& bind) {
    bind.Value("Spacing", Spacing);
}

TextSpacing::HorizontalAligmentType TextSpacing::AlignmentOf(const Text& text) {
    const float x = text.Style().Alignment.x;
    if (x < 0.25f) return HorizontalAligmentType::Left;
    return x < 0.75f ? HorizontalAligmentType::Center : HorizontalAligmentType::Right;
}

void TextSpacing::Rearrange(const Text& text, std::vector<PlacedGlyph>& glyphs) {
    if (!IsEnabled()) return;
    const float anchorShare = static_cast<float>(AlignmentOf(text)) / 2;
    for (PlacedGlyph& glyph : glyphs) {
        // With Spacing 2 and five centred glyphs the anchor column is 0.5 * 4 = 2, so they move by
        // -4, -2, 0, 2 and 4.
        const float anchorColumn = anchorShare * (glyph.LineLength - 1);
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
