#pragma once

#include "engine/graphics/text.h"

namespace tallygrid {

// A text that can stand in columns: each line runs downward, and the lines follow from right to left.
//
// Attributes: those of a text, and vertical.
class TextPro : public Text, public TextEffect {
public:
    bool IsVertical() const { return _isVertical; }
    void SetVertical(bool vertical);

    void Bind(Binder& bind) override;
    void Rearrange(const Text& text, std::vector<PlacedGlyph>& glyphs) override;

private:
    bool _isVertical = false;
};

}  // namespace tallygrid
