#pragma once

#include "engine/graphics/text.h"

namespace tallygrid {

// Sets a text of lines such as "Cost: Free" as a table: the label, up to the colon, in a colour of its own,
// and the value against the right edge.
//
// Attribute: labelColor.
class LabelledLines : public Component, public TextEffect {
public:
    void Rearrange(const Text& text, std::vector<PlacedGlyph>& glyphs) override;

    void Bind(Binder& bind) override;

private:
    Color _labelColor;
};

}  // namespace tallygrid
