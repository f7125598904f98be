#pragma once

#include <string>

#include "engine/graphics/graphic.h"
#include "engine/graphics/text_layout.h"

namespace tallygrid {

class Text;

// Implemented by a text's class, or by a component beside it, to move its glyphs after each layout.
class TextEffect {
public:
    virtual void Rearrange(const Text& text, std::vector<PlacedGlyph>& glyphs) = 0;

protected:
    ~TextEffect() = default;
};

// Shows a text in its rectangle, rasterised at its size on screen. A text that is too large shrinks to fit,
// down to `minScale` of its size.
//
// Attributes: text, fontSize, align (as an object's anchor), lineHeight, blankWidth, wrap, spans, minScale
// (1 for no shrinking), and fit="width" or "height", by which the object takes the text's extent.
class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    const TextStyle& Style() const { return _style; }
    void SetStyle(TextStyle style);
    float FontSize() const { return _style.Size; }
    void SetFontSize(float size);
    void SetFont(FontPtr font);

    // The extent at the full font size, wrapped at the present width.
    Vec2 PreferredSize() const;
    const TextLayout& Layout() const;
    // It does not fit, even shrunk.
    bool Overflows() const;
    // Lays the text out again, as after a change to one of its effects.
    void Invalidate();

    void Bind(Binder& bind) override;
    void Draw(Painter& painter) override;

protected:
    void OnEnable() override;
    void OnResize() override;

private:
    enum class Fit { None, Width, Height };

    void FitObject();

    std::string _text;
    TextStyle _style;
    float _minScale = 0.6f;
    Fit _fit = Fit::None;
    mutable std::optional<TextLayout> _layout;
    mutable Rect _layoutBox;
};

}  // namespace tallygrid
