/*
 * Builds sprites from bitmaps, encoded pictures and SVG text, and finds the texels to draw for a
 * wanted size. Pixels become a region of a texture, which RegionFor hands out as it is whatever
 * the size; a drawing keeps its text, and RegionFor rasterises it through the raster cache under
 * the sprite's identity, the pixel size and whether it is grey. An atlas reads its lines in order
 * and makes a sprite of each, cut from one shared sheet or derived from a drawing that is loaded
 * by its path.
 */
#include "engine/graphics/sprite.h"

#include <fmt/core.h>

#include "engine/graphics/raster_cache.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/plain_text.h"
#include "engine/templates/theme.h"

namespace tallygrid {
namespace {

// Bounds the width and height a drawing may declare, and, before rounding, the longer side of what
// RegionFor rasterises.
constexpr float LargestSide = 4096;

// Sprites made of pixels keep 0 and do not reach the raster cache; the first drawing gets 1.
std::uint64_t lastIdentity = 0;

// The number that an attribute of the drawing's root begins with, or 0.
float RootAttribute(std::string_view svg, std::string_view name) {
    // Starting at the root skips whatever stands before it, and its first '>' keeps the attributes
    // of inner elements out.
    const size_t root = svg.find("<svg");
    if (root == std::string_view::npos) return 0;
    const std::string_view tag = svg.substr(root, svg.find('>', root) - root);
    for (const std::string_view word : plain_text::Words(tag)) {
        // The sign right after the name rules out longer names that begin alike; the two extra
        // places are the sign and the opening quote. In width="24px" the number is read from the 2
        // and ends before the p, which gives 24.
        if (!word.starts_with(name) || word.size() < name.size() + 2 || word[name.size()] != '=') continue;
        float number = 0;
        // Text that is no number leaves the 0 in place, which FromSvg then refuses.
        std::from_chars(word.data() + name.size() + 2, word.data() + word.size(), number);
        return number;
    }
    return 0;
}

// A drawing keeps its proportions when rasterised, so it is made to cover the wanted size, and a sliver of
// less than a pixel too many is cut off.
Bitmap DrawToCover(std::string_view svg, Vec2 natural, int width, int height) {
    // The side that needs the larger scale leads, and the other follows from the proportions. A
    // drawing of 100 by 50 wanted at 30 by 20 needs 0.3 and 0.4, so the height leads and the
    // result is 40 by 20.
    const bool isWidthLeading = width / natural.x >= height / natural.y;
    const Bitmap drawn = Bitmap::FromSvg(svg, isWidthLeading ? width : 0, isWidthLeading ? 0 : height);
    // Only an excess of exactly one pixel counts as rounding. The 10 extra columns of the example
    // above stay, so the bitmap can be larger than was asked for.
    Bitmap cut(drawn.Width == width + 1 ? width : drawn.Width,
               drawn.Height == height + 1 ? height : drawn.Height);
    for (int y = 0; y < cut.Height; ++y) std::copy_n(&drawn.At(0, y), cut.Width, &cut.At(0, y));
    return cut;
}

// Works in place and drops fractions: 255 at a factor of 0.5 becomes 127. The factors must lie
// between 0 and 1, or a product may not fit its byte.
void Multiply(Bitmap& picture, Color tint) {
    for (Pixel& pixel : picture.Pixels) {
        const auto scaled = [](std::uint8_t value, float factor) {
            return static_cast<std::uint8_t>(value * factor);
        };
        pixel = {scaled(pixel.R, tint.R), scaled(pixel.G, tint.G), scaled(pixel.B, tint.B),
                 scaled(pixel.A, tint.A)};
    }
}

// A PNG picture waits to be decoded until it is first drawn. One that is damaged past its header is logged
// then, and shows nothing.
std::shared_ptr<Texture> DecodedWhenNeeded(const std::string& path, std::string bytes,
                                           Texture::Filter filter) {
    // Bytes for which there is no PNG size are decoded at once, and what that throws reaches the
    // caller instead of the log.
    const std::optional<std::pair<int, int>> size = Bitmap::PngSize(bytes);
    if (!size) return std::make_shared<Texture>(Bitmap::Decode(bytes), filter);
    const auto [width, height] = *size;
    // The function owns the bytes, since they are needed long after this call. The texture lets go
    // of it, and so of them, once it has run.
    const auto decode = [path, bytes = std::move(bytes), width, height] {
        try {
            Bitmap picture = Bitmap::Decode(bytes);
            // Regions were cut by the header's size before this runs, so a picture of another size
            // would not match their texels.
            if (picture.Width == width && picture.Height == height) return picture;
            log::Error("{}.png: the picture is not of the size in its header", path);
        } catch (const std::runtime_error& failure) {
            log::Error("{}.png: {}", path, failure.what());
        }
        return Bitmap(width, height);
    };
    return std::make_shared<Texture>(Vec2(width, height), decode, filter);
}

// Null makes the atlas throw with the number of the line. The checks need only the sheet's size,
// so they do not cause a PNG to be decoded.
SpritePtr ReadSheetLine(const std::string& path, const std::vector<std::string_view>& words,
                        const std::shared_ptr<Texture>& sheet) {
    if (words.size() != 5) return nullptr;
    const auto number = [&](int i) {
        // A word that does not parse becomes 65535, which takes the rectangle past the edge of any
        // smaller sheet, so the check below refuses it.
        return plain_text::ParseNumber<std::uint16_t>(words[i]).value_or(0xffff);
    };
    const Vec2 corner{number(1), number(2)};
    const Rect texels{corner, corner + Vec2{number(3), number(4)}};
    if (texels.IsEmpty() || texels.Max.x > sheet->Size().x || texels.Max.y > sheet->Size().y) return nullptr;
    return std::make_shared<Sprite>(path, Region{sheet, texels});
}

SpritePtr ReadDrawingLine(const std::string& path, const std::vector<std::string_view>& words) {
    if (words.size() != 2 && words.size() != 3) return nullptr;
    const SpritePtr drawing = assets::Load<Sprite>(std::string(words[1]));
    const std::optional<Color> tint = words.size() == 3 ? theme::FindColor(words[2]) : Color::White();
    // An unknown colour fails the whole line rather than showing the drawing untinted.
    if (!drawing || !tint) return nullptr;
    // A patch may have put pixels in a drawing's place, and those cannot be tinted.
    return drawing->IsDrawing() ? drawing->Tinted(path, *tint)
                                : std::make_shared<Sprite>(path, drawing->RegionFor(drawing->Size()));
}

// Tells a drawing that is missing, which is skipped, from a malformed line, which throws. A name
// with nothing after it is malformed, so it gives false here and fails in ReadDrawingLine.
bool NamesMissingDrawing(const std::vector<std::string_view>& words) {
    return words.size() > 1 && !assets::Load<Sprite>(std::string(words[1]));
}

std::shared_ptr<Texture> ReadSheet(const std::string& path, std::string_view filter, std::string_view bytes) {
    if (filter != "pixels" && filter != "smooth") throw std::runtime_error("line 1 names no kind of atlas");
    // The first zero byte is the mark; later ones belong to the picture.
    const size_t mark = bytes.find(SpriteAtlas::SheetMark);
    std::string sheet = mark == std::string_view::npos ? files::Read(device::AssetsFolder() / (path + ".png"))
                                                       : std::string(bytes.substr(mark + 1));
    return DecodedWhenNeeded(path, std::move(sheet),
                             filter == "pixels" ? Texture::Filter::Pixels : Texture::Filter::Smooth);
}

}  // namespace

SpritePtr Sprite::FromBitmap(std::string path, Bitmap picture, Texture::Filter filter) {
    const auto texture = std::make_shared<Texture>(std::move(picture), filter);
    return std::make_shared<Sprite>(std::move(path), Region{texture, {Vec2(0), texture->Size()}});
}

SpritePtr Sprite::FromEncoded(std::string path, std::string bytes) {
    const std::shared_ptr<Texture> texture =
        DecodedWhenNeeded(path, std::move(bytes), Texture::Filter::Smooth);
    return std::make_shared<Sprite>(std::move(path), Region{texture, {Vec2(0), texture->Size()}});
}

SpritePtr Sprite::FromSvg(std::string path, std::string svg) {
    const Vec2 size{RootAttribute(svg, "width"), RootAttribute(svg, "height")};
    // Put as a negation so that NaN fails too, as its comparisons are all false. RegionFor divides
    // by this size, so 0 must not get through.
    if (!(size.x >= 1 && size.y >= 1 && size.x <= LargestSide && size.y <= LargestSide)) {
        throw std::runtime_error("not a drawing with a width and a height");
    }
    return std::make_shared<Sprite>(std::move(path), std::make_shared<const std::string>(std::move(svg)),
                                    size, Color::White());
}

Sprite::Sprite(std::string path, Region pixels)
    : Asset(std::move(path)), _pixels(std::move(pixels)), _size(_pixels.Texels.Size()), _identity(0) {}

Sprite::Sprite(std::string path, std::shared_ptr<const std::string> svg, Vec2 size, Color tint)
    : Asset(std::move(path)), _svg(std::move(svg)), _size(size), _tint(tint), _identity(++lastIdentity) {}

// Shares the SVG text but takes a new identity, so that the cache keeps the tints apart. It is for
// drawings alone, as a sprite's pixels are not passed on.
SpritePtr Sprite::Tinted(std::string path, Color tint) const {
    return std::make_shared<Sprite>(std::move(path), _svg, _size, _tint * tint);
}

Region Sprite::RegionFor(Vec2 pixelSize, bool isGrey) const {
    if (!_svg) return isGrey ? Region{_pixels.Source->Greyed(), _pixels.Texels} : _pixels;

    // The longer side of the raster that would cover the request. A drawing of 100 by 50 asked for
    // at 6000 by 1000 would become 6000 by 3000, so the request is scaled by 4096 / 6000 to 4096
    // by 683.
    const float covering =
        std::max(pixelSize.x / _size.x, pixelSize.y / _size.y) * std::max(_size.x, _size.y);
    pixelSize = Rounded(pixelSize * std::min(1.f, LargestSide / covering));
    // A request that rounds to 0 still gets one pixel.
    const int width = std::max(1, static_cast<int>(pixelSize.x));
    const int height = std::max(1, static_cast<int>(pixelSize.y));
    // The key has no tint, because an identity stands for one drawing in one tint.
    return raster_cache::Get({_identity, width, height, {isGrey}}, [&] {
        try {
            Bitmap picture = DrawToCover(*_svg, _size, width, height);
            // The tint comes before the grey, or it would colour the grey picture again.
            if (_tint != Color::White()) Multiply(picture, _tint);
            return isGrey ? picture.Greyed() : picture;
        } catch (const std::runtime_error& failure) {
            throw AssetError(Path() + ".svg: " + failure.what());
        }
    });
}

SpriteAtlas::SpriteAtlas(std::string path, std::string_view bytes) : Asset(std::move(path)) {
    // Cut at the mark first, so that line feeds among the picture's bytes do not count as lines.
    // Without a mark, the whole text is taken.
    const std::vector<std::string> lines = plain_text::Split(bytes.substr(0, bytes.find(SheetMark)), '\n');
    const std::string_view kind = plain_text::Trim(lines.front());
    // The parameter `path` has been moved from by now, so the name comes from Path(). A null sheet
    // tells the loop that the lines name drawings.
    const std::shared_ptr<Texture> sheet = kind == "sprites" ? nullptr : ReadSheet(Path(), kind, bytes);
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> words = plain_text::Words(lines[i]);
        if (words.empty()) continue;
        if (!sheet && NamesMissingDrawing(words)) {
            log::Error("null sprite for {}", words.front());
            continue;
        }
        const std::string spritePath = Path() + "/" + std::string(words.front());
        _sprites.push_back(sheet ? ReadSheetLine(spritePath, words, sheet)
                                 : ReadDrawingLine(spritePath, words));
        // The throw leaves the constructor, so no atlas comes to exist with a null among its
        // sprites.
        if (!_sprites.back()) throw std::runtime_error(fmt::format("line {} describes no sprite", i + 1));
    }
}

}  // namespace tallygrid
