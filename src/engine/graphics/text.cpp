/*
 * Shows a string in its object's rectangle and keeps the layout until the text, the style or the
 * rectangle changes. Setters drop it through Invalidate, which may also resize the object and then
 * asks for a redraw. Layout builds it again on demand, shrinking the font until the text fits, and
 * then lets the effects move the glyphs. Draw chooses once for the whole text between glyphs set
 * on whole pixels and glyphs carried through the painter's mapping.
 */
#include "engine/graphics/text.h"

#include "engine/graphics/font.h"
#include "engine/graphics/painter.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr float ShrinkStep = 0.95f;

// A split word counts as not fitting even where the extent is small enough, so that Layout tries
// smaller sizes before it accepts a cut word.
bool Fits(const TextLayout& layout, const Rect& box) {
    return !layout.SplitsWord && layout.Extent.x <= box.Width() + 0.5f &&
           layout.Extent.y <= box.Height() + 0.5f;
}

// At the display's own resolution a glyph sits on whole pixels, in the phase nearest to its true place.
void DrawCrisp(Painter& painter, Font& font, const PlacedGlyph& placed, float pixelSize, Color color) {
    const Vec2 pen = painter.ToPixels.Point(placed.Pen);
    // Rounding in phases rather than pixels lets a phase carry over. If there were 4, a pen at
    // 10.9 would round to 44 phases, which is pixel 11 in phase 0.
    const float inPhases = std::floor(pen.x * Font::Phases + 0.5f);
    const Vec2 whole{std::floor(inPhases / Font::Phases), std::floor(pen.y + 0.5f)};
    const int phase = std::clamp(static_cast<int>(inPhases - whole.x * Font::Phases), 0, Font::Phases - 1);
    const Font::Glyph& glyph = font.Rasterize(placed.Character, pixelSize, phase);
    if (!glyph.Pixels.Source) return;
    const Vec2 corner = whole + glyph.Offset;
    painter.PixelQuad({corner, corner + glyph.Pixels.Texels.Size()}, glyph.Pixels, color);
}

void DrawMapped(Painter& painter, Font& font, const PlacedGlyph& placed, float pixelSize, float density,
                Color color) {
    const Font::Glyph& glyph = font.Rasterize(placed.Character, pixelSize, 0);
    if (!glyph.Pixels.Source) return;
    // Dividing by the density turns pixels into the object's units. There y grows upward while the
    // glyph's offset counts downward, hence the changed sign, and the height is taken off to get
    // from the top to the bottom corner.
    const Vec2 size = glyph.Pixels.Texels.Size() / density;
    const Vec2 corner = placed.Pen + Vec2{glyph.Offset.x, -glyph.Offset.y} / density - Vec2{0, size.y};
    painter.Quad({corner, corner + size}, glyph.Pixels, color);
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void Text::SetStyle(TextStyle style) {
    _style = std::move(style);
    Invalidate();
}

void Text::SetFontSize(float size) {
    if (std::exchange(_style.Size, size) != size) Invalidate();
}

void Text::SetFont(FontPtr font) {
    _style.Face = std::move(font);
    Invalidate();
}

Vec2 Text::PreferredSize() const {
    // Laid out afresh, since the kept layout may be shrunk.
    return TextLayout(_text, _style, Object().LocalRect()).Extent;
}

const TextLayout& Text::Layout() const {
    const Rect box = Object().LocalRect();
    // Only the box is compared, so a change to anything else the layout rests on has to go through
    // Invalidate.
    if (_layout && box == _layoutBox) return *_layout;
    _layoutBox = box;
    TextStyle style = _style;
    const float smallest = _style.Size * _minScale;
    // With a size of 40 and a scale of 0.6 the tries are 40, 38, 36.1 and so on, with 24 as the
    // last, which is kept even if it does not fit. The style itself keeps the full size.
    while (!Fits(_layout.emplace(_text, style, box), box) && style.Size > smallest) {
        style.Size = std::max(style.Size * ShrinkStep, smallest);
    }
    // The layout and its box are already stored, so an effect may call Layout without starting
    // this again.
    for (TextEffect* effect : Object().GetComponents<TextEffect>()) effect->Rearrange(*this, _layout->Glyphs);
    return *_layout;
}

bool Text::Overflows() const {
    return !_text.empty() && !Fits(Layout(), Object().LocalRect());
}

void Text::Invalidate() {
    _layout.reset();
    FitObject();
    Redraw();
}

void Text::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Value("text", _text);
    bind.Value("fontSize", _style.Size);
    bind.Place("align", _style.Alignment);
    bind.Value("lineHeight", _style.LineHeight);
    bind.Value("blankWidth", _style.BlankWidth);
    bind.Value("spans", _style.HasSpans);
    bind.Value("minScale", _minScale);
    bind.Choice("fit", _fit, {{"width", Fit::Width}, {"height", Fit::Height}});
    bind.Value("wrap", _style.Wraps);
    // This has to follow the reading of "wrap": a width taken from the text cannot also be where
    // it wraps.
    if (_fit == Fit::Width) _style.Wraps = false;
    if (_minScale < 0.1f) bind.Fail("minScale must be at least 0.1");
}

void Text::Draw(Painter& painter) {
    if (_text.empty() || Alpha() <= 0) return;
    const TextLayout& layout = Layout();
    // Glyphs can stand outside the box when the text overflows or an effect moves them, so it is
    // widened by one extent on each side before it is held against the clip.
    const Rect reach = Rect::Around(_layoutBox.Center(), _layoutBox.Size() + 2.f * layout.Extent);
    if (!painter.ToPixels.Bounds(reach).Overlaps(painter.Clip)) return;

    Font& font = _style.Face ? *_style.Face : *Font::Default();
    const float density = Density(painter);
    const Affine& mapping = painter.ToPixels;
    // Both axes must be scaled by the density; y is negated because pixels count downward.
    const bool isCrisp = mapping.IsUpright() && Length(Vec2{mapping.X.x, -mapping.Y.y} - density) < 1e-3f;
    for (const PlacedGlyph& glyph : layout.Glyphs) {
        if (glyph.Character == U' ') continue;
        Color color = glyph.SpanColor ? glyph.SpanColor->WithAlpha(glyph.SpanColor->A * Alpha()) : GetColor();
        if (IsGrey()) color = color.Greyed();
        if (isCrisp) {
            DrawCrisp(painter, font, glyph, layout.Size * density, color);
        } else {
            DrawMapped(painter, font, glyph, layout.Size * density, density, color);
        }
    }
}

void Text::OnEnable() {
    Graphic::OnEnable();
    FitObject();
}

void Text::OnResize() {
    FitObject();
}

void Text::FitObject() {
    if (_fit == Fit::None) return;
    const int axis = _fit == Fit::Width ? 0 : 1;
    const float wanted = std::ceil(PreferredSize()[axis]);
    Vec2 size = Object().Size();
    // The exchange stores the wanted length and yields the old one. With nothing left to change
    // SetSize is not called, so a resize that leads back here comes to rest.
    if (std::abs(std::exchange(size[axis], wanted) - wanted) > 0.01f) Object().SetSize(size);
}

}  // namespace tallygrid
