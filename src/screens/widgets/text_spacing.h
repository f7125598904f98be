#pragma once

#include "engine/graphics/text.h"

namespace tallygrid {

// Moves the letters of the text beside it apart, away from the place at which each line is aligned.
//
// Attribute: Spacing.
class TextSpacing : public Component, public TextEffect {
public:
    float Spacing = 1;

    void Bind(Binder& bind) override;
    void Rearrange(const Text& text, std::vector<PlacedGlyph>& glyphs) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace tallygrid
