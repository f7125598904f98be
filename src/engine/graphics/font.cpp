/*
 * Measures characters and turns them into small white pictures for drawing text. Each character is
 * served by the font's own face or, where that lacks it, by a fallback face that all fonts share.
 * To make a picture, a glyph is drawn `Phases` times too large, cropped to its ink, thickened if
 * it comes from the fallback, moved by its phase and averaged down to pixels for the raster cache.
 * Measures and pictures are remembered per font, but `Rasterize` forgets the pictures once the
 * raster cache has a new generation.
 */
#include "engine/graphics/font.h"

#include <utility>

#include <SDL_ttf.h>

#include "engine/graphics/raster_cache.h"
#include "engine/platform/files.h"

namespace tallygrid {
namespace {

constexpr int MeasuringSize = 1000;
// Counted in samples, so at three to a pixel a glyph is rasterised at 800 pixels at most; a larger
// request gets that same picture.
constexpr int LargestSample = 2400;
// The fallback face has only a regular weight. It is thickened by this share of its size to match the bold.
constexpr float FallbackThickening = 0.028f;

// How much of each sample a glyph covers, `Font::Phases` samples to a pixel each way, and where that picture
// begins from the pen, y down.
struct Ink {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Cover;

    // Samples outside the box count as empty, which lets `Spread` and `Reduce` read past its
    // edges.
    int At(int x, int y) const {
        return x < 0 || y < 0 || x >= Width || y >= Height ? 0 : Cover[y * Width + x];
    }
};

// Crops the surface to the box of its visible samples. `left` and `top` come from the glyph's
// metrics and place that box, not the surface, so any empty margin has to go first.
Ink InkOf(const SDL_Surface& surface, int left, int top) {
    const auto alpha = [&](int x, int y) {
        return static_cast<const Uint32*>(surface.pixels)[y * surface.pitch / 4 + x] >> 24;
    };
    int minX = surface.w, minY = surface.h, maxX = -1, maxY = -1;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (alpha(x, y) == 0) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = y;
        }
    }
    // Nothing visible, as with a space: the empty `Cover` tells the callers to skip the glyph.
    if (maxX < 0) return {};
    Ink ink{left, top, maxX - minX + 1, maxY - minY + 1};
    for (int y = minY; y <= maxY; ++y) {
        for (int x = minX; x <= maxX; ++x) ink.Cover.push_back(alpha(x, y));
    }
    return ink;
}

// Spreads the ink by `samples` along one axis.
Ink Spread(const Ink& ink, int stepX, int stepY, int samples) {
    // The box grows by `samples` along the axis and starts half of that earlier, so the glyph
    // thickens about its middle.
    Ink spread{ink.Left - stepX * samples / 2, ink.Top - stepY * samples / 2, ink.Width + stepX * samples,
               ink.Height + stepY * samples};
    for (int y = 0; y < spread.Height; ++y) {
        for (int x = 0; x < spread.Width; ++x) {
            int cover = 0;
            // Each sample takes the strongest cover among itself and the `samples` before it, so
            // edges move outwards without getting softer.
            for (int i = 0; i <= samples; ++i) cover = std::max(cover, ink.At(x - i * stepX, y - i * stepY));
            spread.Cover.push_back(cover);
        }
    }
    return spread;
}

Font::Glyph Reduce(const Ink& ink) {
    constexpr int Side = Font::Phases;
    // Rounds down below zero too: sample -1 lies in pixel -1, where an integer division would give
    // 0.
    const auto pixelOf = [](int sample) {
        return static_cast<int>(std::floor(static_cast<float>(sample) / Side));
    };
    // Leaves at least one transparent pixel on every side. Ink over samples -1 to 4 touches pixels
    // -1 to 1, and the picture runs from -2 to 2.
    const int left = pixelOf(ink.Left) - 1;
    const int top = pixelOf(ink.Top) - 1;
    Bitmap picture(pixelOf(ink.Left + ink.Width) + 2 - left, pixelOf(ink.Top + ink.Height) + 2 - top);
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            int sum = 0;
            for (int i = 0; i < Side * Side; ++i) {
                sum += ink.At((left + x) * Side + i % Side - ink.Left, (top + y) * Side + i / Side - ink.Top);
            }
            // The colour stays white even where the cover is 0, so smoothing between neighbouring
            // pixels changes only the alpha and does not darken the rim.
            picture.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(sum / (Side * Side))};
        }
    }
    return {raster_cache::Add(picture), {left, top}};
}

}  // namespace

// One font file, opened twice: to measure at a fixed size, and to draw at changing ones.
class Font::Face {
public:
    // Reads from `file` as needed when there are no bytes.
    Face(const std::string& file, std::string bytes, float thickening)
        : _bytes(std::move(bytes)), _thickening(thickening), _measuring(Open(file)), _drawing(Open(file)) {}

    bool Has(char32_t character) const { return TTF_GlyphIsProvided32(_measuring.get(), character); }

    float Advance(char32_t character) const {
        int advance = 0;
        TTF_GlyphMetrics32(_measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / MeasuringSize;
    }

    float Kerning(char32_t left, char32_t right) const {
        return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(_measuring.get(), left, right)) /
               MeasuringSize;
    }

    Ink Draw(char32_t character, int size) {
        // The size is set only when it differs from the last one drawn.
        if (std::exchange(_drawingSize, size) != size) TTF_SetFontSize(_drawing.get(), size);
        int left = 0, top = 0;
        // The metrics count upwards from the base line and `Ink` counts downwards, hence the
        // `-top` below.
        TTF_GlyphMetrics32(_drawing.get(), character, &left, nullptr, nullptr, &top, nullptr);
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Blended(_drawing.get(), character, {255, 255, 255, 255}), SDL_FreeSurface);
        const Ink ink = surface ? InkOf(*surface, left, -top) : Ink{};
        // Zero thickening leaves the ink as it is. For the fallback at 20 pixels, `size` is 60 and
        // 1.68 rounds to 2 samples across, then 2 * 2 / 3 = 1 down.
        const int samples = static_cast<int>(std::lround(size * _thickening));
        return samples == 0 || ink.Cover.empty() ? ink
                                                 : Spread(Spread(ink, 1, 0, samples), 0, 1, samples * 2 / 3);
    }

private:
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    Handle Open(const std::string& file) const {
        if (!TTF_WasInit()) TTF_Init();
        SDL_RWops* source = _bytes.empty()
                                ? SDL_RWFromFile(file.c_str(), "rb")
                                : SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
        // The 1 hands `source` over to the library, which closes it even when opening fails.
        Handle font(source ? TTF_OpenFontRW(source, 1, MeasuringSize) : nullptr, TTF_CloseFont);
        if (!font) throw AssetError(file + ": not a readable font");
        // Without hinting, outlines keep their proportions at every size, so advances measured at
        // `MeasuringSize` fit glyphs drawn at others.
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    // Has to stay above the handles: `Open` reads it while they are initialised, and the fonts go
    // on reading this memory until they are closed, which happens first on destruction.
    std::string _bytes;
    float _thickening;
    Handle _measuring;
    Handle _drawing;
    // Matches the size at which `Open` leaves the handle.
    int _drawingSize = MeasuringSize;
};

const FontPtr& Font::Default() {
    static const FontPtr font = std::make_shared<Font>(BODY_FONT, files::Read(BODY_FONT));
    return font;
}

std::string Font::FallbackFile() {
    return FALLBACK_FONT;
}

Font::Font(std::string path, std::string bytes) : Asset(std::move(path)) {
    // `Face` takes empty bytes to mean that it should read the file itself, so they are turned
    // away here.
    if (bytes.empty()) throw AssetError(Path() + ": not a readable font");
    _face = std::make_unique<Face>(Path(), std::move(bytes), 0);
}

// Defined here because `Face` is incomplete in the header.
Font::~Font() = default;

Font::Face& Font::FaceFor(char32_t character) {
    if (_face->Has(character)) return *_face;
    // Opened when a character is first missing, then kept for all fonts.
    static Face fallback(FallbackFile(), "", FallbackThickening);
    return fallback;
}

float Font::Advance(char32_t character) {
    const auto known = _advances.find(character);
    // The advance is worked out before its entry is made, so a fallback that fails to open leaves
    // no 0 behind.
    return known != _advances.end() ? known->second
                                    : _advances[character] = FaceFor(character).Advance(character);
}

float Font::Kerning(char32_t left, char32_t right) {
    constexpr char32_t LastKerned = 0x24f;
    if (left > LastKerned || right > LastKerned) return 0;
    // The left character fills the upper half of the key, which keeps "AV" apart from "VA".
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) entry->second = _face->Kerning(left, right);
    return entry->second;
}

const Font::Glyph& Font::Rasterize(char32_t character, float pixelSize, int phase) {
    // Remembered regions belong to the generation in which they were added. Clearing them also
    // ends the references returned earlier.
    if (std::exchange(_generation, raster_cache::Generation()) != raster_cache::Generation()) _glyphs.clear();
    const int size = static_cast<int>(std::clamp<float>(pixelSize * Phases + 0.5f, 1, LargestSample));
    // Character, size and phase each have their own bits: the size is at most 2400 and the phase
    // needs less than 8 bits. Sizes that round to the same sample count share a picture.
    const auto [entry, isNew] = _glyphs.try_emplace(std::uint64_t{character} << 32 | size << 8 | phase);
    if (isNew) {
        Ink ink = FaceFor(character).Draw(character, size);
        // One phase is one sample, so phase 1 moves the glyph a third of a pixel to the right
        // before the averaging.
        ink.Left += phase;
        // A glyph without ink keeps its default entry and is not drawn again.
        if (!ink.Cover.empty()) entry->second = Reduce(ink);
    }
    return entry->second;
}

}  // namespace tallygrid
