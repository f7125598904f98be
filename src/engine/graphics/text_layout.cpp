/*
 * Turns a string into placed glyphs. Measure first strips the colour tags and gives each character
 * its advance, kerning included. The constructor then asks FindLineEnd, line by line, how much of
 * the remaining glyphs to take, and sets them from the line's aligned start. Heights count down
 * from 0 until the last line is known, and only then are all glyphs shifted to their place in the
 * box.
 */
#include "engine/graphics/text_layout.h"

#include <span>

#include "engine/graphics/font.h"
#include "engine/platform/utf8.h"
#include "engine/templates/theme.h"

namespace tallygrid {
namespace {

constexpr std::string_view SpanStart = "<color=";
constexpr std::string_view SpanEnd = "</color>";
constexpr std::u32string_view NeverFirst = U"，。、！？；：）》」』”’…—,.!?;:)%";
constexpr std::u32string_view NeverLast = U"（《「『“‘(";
// Keeps rounding in the summed advances from breaking a line that fits exactly.
constexpr float Slack = 0.01f;
// A line ends at a blank or after punctuation rather than between two characters once it is filled so far.
constexpr float LeastFillBeforeAPause = 1 / 3.f;

// A single threshold, so whatever lies above it, emoji included, breaks as Chinese does.
bool IsIdeographic(char32_t character) {
    return character >= 0x2e80;
}

bool IsNeverFirst(char32_t character) {
    return NeverFirst.find(character) != NeverFirst.npos;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // A blank outweighs the two lists, so a mark that follows a blank may begin a line.
    if (before == U' ' || after == U' ') return true;
    if (IsNeverFirst(after) || NeverLast.find(before) != NeverLast.npos) return false;
    return IsIdeographic(before) || IsIdeographic(after) || before == U'-';
}

// A break where the text pauses anyway, so that no word is cut.
bool IsPause(char32_t before, char32_t after) {
    return before == U' ' || after == U' ' || before == U'-' || IsNeverFirst(before);
}

// Takes a tag that begins or ends a span off the front of `text`.
bool TakeTag(std::string_view& text, std::vector<Color>& spans) {
    // Spans nest, so an end tag brings back the colour outside it. One without an open span stays
    // in the text as characters, as does a start tag with an unknown colour.
    if (text.starts_with(SpanEnd) && !spans.empty()) {
        spans.pop_back();
        text.remove_prefix(SpanEnd.size());
        return true;
    }
    if (!text.starts_with(SpanStart)) return false;
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return false;
    const std::optional<Color> color =
        theme::FindColor(text.substr(SpanStart.size(), close - SpanStart.size()));
    if (!color) return false;
    spans.push_back(*color);
    text.remove_prefix(close + 1);
    return true;
}

// The characters with their colours and advances; every break is one line feed.
std::vector<PlacedGlyph> Measure(std::string_view text, const TextStyle& style) {
    Font& font = style.Face ? *style.Face : *Font::Default();
    std::vector<PlacedGlyph> glyphs;
    std::vector<Color> spans;
    while (!text.empty()) {
        if (style.HasSpans && TakeTag(text, spans)) continue;
        // Next reads at `length` and moves it on, so starting at 1 skips the CR of a CR LF and
        // leaves 2 bytes to remove. A CR alone is turned into a line feed below.
        size_t length = text.starts_with("\r\n") ? 1 : 0;
        PlacedGlyph glyph{.Character = utf8::Next(text, length)};
        text.remove_prefix(length);
        if (glyph.Character == U'\r') glyph.Character = U'\n';
        if (!spans.empty()) glyph.SpanColor = spans.back();
        if (glyph.Character == U' ' && style.BlankWidth > 0) {
            glyph.Advance = style.BlankWidth * style.Size;
        } else if (glyph.Character != U'\n') {
            glyph.Advance = font.Advance(glyph.Character) * style.Size;
            // Kerning goes into the advance of the glyph before, so that summing advances gives
            // both the pen's place and the line's width.
            if (!glyphs.empty())
                glyphs.back().Advance += font.Kerning(glyphs.back().Character, glyph.Character) * style.Size;
        }
        glyphs.push_back(glyph);
    }
    return glyphs;
}

// Length and Next differ by what the break swallows. With advances of 1 and a width of 4, "ab cd"
// gives 2 and 3: the blank is on neither line.
struct LineEnd {
    size_t Length;
    // Where the next line begins.
    size_t Next;
    bool IsLast = false;
    bool SplitsWord = false;
};

LineEnd FindLineEnd(std::span<const PlacedGlyph> rest, float maxWidth) {
    float width = 0;
    size_t lastBreak = 0;
    size_t lastPause = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        // Tested before the width, so a line feed takes no room. A text that ends in one gets an
        // empty last line.
        if (rest[i].Character == U'\n') return {i, i + 1};
        if (i > 0 && CanBreakBetween(rest[i - 1].Character, rest[i].Character)) {
            lastBreak = i;
            // In a width of 10 with advances of 1, a comma as the third character is too early, as
            // 3 is below 3.33; as the fourth it counts.
            if (IsPause(rest[i - 1].Character, rest[i].Character) &&
                width >= maxWidth * LeastFillBeforeAPause)
                lastPause = i;
        }
        width += rest[i].Advance;
        // The first character is taken however wide it is, so each call moves on and the
        // constructor's loop ends. Blanks may hang over the edge.
        if (i == 0 || rest[i].Character == U' ' || width <= maxWidth + Slack) continue;
        if (lastBreak == 0) {
            // Even a word cut in two keeps its closing punctuation.
            while (i < rest.size() && IsNeverFirst(rest[i].Character)) ++i;
            return {i, i, i == rest.size(), true};
        }
        const size_t next = lastPause > 0 ? lastPause : lastBreak;
        size_t length = next;
        while (length > 0 && rest[length - 1].Character == U' ') --length;
        return {length, next};
    }
    return {rest.size(), rest.size(), true};
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextStyle& style, const Rect& box) : Size(style.Size) {
    const std::vector<PlacedGlyph> measured = Measure(text, style);
    // At infinity only line feeds end a line.
    const float maxWidth = style.Wraps ? box.Width() : std::numeric_limits<float>::infinity();
    const float step = style.LineHeight * Size;

    std::span<const PlacedGlyph> rest = measured;
    for (int line = 0;; ++line) {
        const LineEnd end = FindLineEnd(rest, maxWidth);
        float width = 0;
        for (const PlacedGlyph& glyph : rest.first(end.Length)) width += glyph.Advance;
        // A line of 60 in a box of 100 starts 20 from the left at an alignment of 0.5.
        Vec2 pen{box.Min.x + (box.Width() - width) * style.Alignment.x, -line * step};
        for (int column = 0; column < static_cast<int>(end.Length); ++column) {
            const PlacedGlyph& glyph = rest[column];
            Glyphs.push_back({glyph.Character, pen, glyph.Advance, line, column, static_cast<int>(end.Length),
                              glyph.SpanColor});
            pen.x += glyph.Advance;
        }
        // The first line adds one size and each further one a step: three lines at size 40 and
        // line height 1.25 are 2 * 50 + 40 = 140 high. An empty text is still one line high.
        Extent = {std::max(Extent.x, width), line * step + Size};
        SplitsWord = SplitsWord || end.SplitsWord;
        if (end.IsLast) break;
        rest = rest.subspan(end.Next);
    }

    const float top = box.Min.y + Extent.y + (box.Height() - Extent.y) * style.Alignment.y;
    // The base line lies 0.85 of the size below the line's top. At size 40 that is 34, and
    // capitals of 28 leave 6 above and 6 below.
    for (PlacedGlyph& glyph : Glyphs) glyph.Pen.y += top - Size * (1 + CapHeight) / 2;
}

}  // namespace tallygrid
