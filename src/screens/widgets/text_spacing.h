#pragma once

#include "engine/graphics/text.h"

namespace tallygrid {

// Moves the letters of the text beside it apart, away from the place at which each line is aligned.
//
// Attribute: Spacing.
class TextSpacing : public Component, public TextEffect {
public:
    // Numbered so that half of it is the share of a line that lies before its anchor.
    enum class HorizontalAligmentType { Left = 0, Center = 1, Right = 2 };

    float Spacing = 1;

    static HorizontalAligmentType AlignmentOf(const Text& text);

    void Bind(Binder& bind) override;
    void Rearrange(const Text& text, std::vector<PlacedGlyph>& glyphs) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tallygrid
