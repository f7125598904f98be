/*
 * Recolours, masks, flips, crops and pads pictures held as 8-bit pixels. Colour changes such as
 * ChangeHSB and Colorize go through Recolor, which turns each pixel into a float Color, changes it
 * and lets ToPixel clamp and round it back, so a change may overshoot the range 0 to 1. Operations
 * on Pixels and both flips work in place, while Expand and the automatic crops copy through Crop
 * into a new Bitmap. No state is kept between calls.
 */
#include "screens/jigsaw/kit/texture_utility.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/geometry.h"
#include "engine/platform/files.h"

namespace tallygrid::TextureUtility {
namespace {

constexpr float FullByte = 255;
constexpr float HueSectors = 6;
constexpr float MiddleGrey = 0.5f;

void Recolor(Pixels pixels, auto change) {
    for (Pixel& pixel : pixels) pixel = ToPixel(change(ToColor(pixel)));
}

// Red, green and blue of `color`, each combined with its like in `other`.
Color PerChannel(Color color, Color other, auto combine) {
    return {combine(color.R, other.R), combine(color.G, other.G), combine(color.B, other.B), color.A};
}

void ChangeChannels(Pixels pixels, auto change) {
    Recolor(pixels, [&](Color color) {
        return Color{change(color.R), change(color.G), change(color.B), color.A};
    });
}

// Compares the largest of the three channel differences, in bytes, and ignores opacity. A
// tolerance of 0.1 allows 25.5, so a channel that is off by 25 still matches and one off by 26
// does not.
bool IsNear(Pixel pixel, Color color, float tolerance) {
    const Pixel wanted = ToPixel(color);
    const int distance =
        std::max({std::abs(pixel.R - wanted.R), std::abs(pixel.G - wanted.G), std::abs(pixel.B - wanted.B)});
    return static_cast<float>(distance) <= tolerance * FullByte;
}

float Blend(float below, float above, BlendMode mode) {
    switch (mode) {
        case BlendMode::Normal: return above;
        case BlendMode::Additive: return std::min(below + above, 1.f);
        case BlendMode::Subtraction: return std::max(below - above, 0.f);
        case BlendMode::Multiply: return below * above;
        // Dividing only when `below` is the smaller keeps the result under 1 and avoids dividing
        // by zero: 0.2 over 0.4 gives 0.5, and 0 over 0 gives 1.
        case BlendMode::Subdivide: return below < above ? below / above : 1;
        case BlendMode::MaskAlpha: break;
    }
    return below;
}

// With an own opacity of 0.8 and a mask of 0.25, Union gives 0.8, Intersection 0.2 and Subtraction
// 0.6.
float CombineOpacities(float own, float mask, BooleanOperation operation) {
    if (operation == BooleanOperation::Union) return std::max(own, mask);
    return own * (operation == BooleanOperation::Intersection ? mask : 1 - mask);
}

// Finds the smallest rectangle round the pixels that are not border, so border-like pixels inside
// the picture stay. The edges start inside out, and `right` is still 0 at the end if no pixel was
// kept, which yields the empty bitmap.
Bitmap CropBorder(const Bitmap& texture, auto isBorder) {
    int left = texture.Width;
    int top = texture.Height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < texture.Height; ++y) {
        for (int x = 0; x < texture.Width; ++x) {
            if (isBorder(texture.At(x, y))) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            // The right and bottom edges are exclusive: a lone pixel at x = 3 gives left 3 and
            // right 4, a width of 1.
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    return right > left ? Crop(texture, {left, top, right - left, bottom - top}) : Bitmap();
}

}  // namespace

Color ToColor(Pixel pixel) {
    return Color::FromBytes(pixel.R, pixel.G, pixel.B, pixel.A);
}

Pixel ToPixel(Color color) {
    const auto toByte = [](float channel) {
        // Clamping comes before the cast, as 256 would wrap to 0 in a byte. A channel of 0.5
        // becomes 127.5 and rounds to 128.
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * FullByte));
    };
    return {toByte(color.R), toByte(color.G), toByte(color.B), toByte(color.A)};
}

HSBA ColorToHSBA(Color color) {
    const float highest = std::max({color.R, color.G, color.B});
    const float spread = highest - std::min({color.R, color.G, color.B});
    // A grey has no hue, and returning here also keeps the divisions below from dividing by zero.
    if (spread <= 0) return {0, 0, highest, color.A};

    // Hue is first counted in sixths of the circle: red sits at 0, green at 2, blue at 4. The
    // later tests overrule the earlier ones, so red wins a tie.
    float sector = 4 + (color.R - color.G) / spread;
    if (highest == color.G) sector = 2 + (color.B - color.R) / spread;
    if (highest == color.R) sector = (color.G - color.B) / spread;
    // Reds that lean to blue have a negative sector, which adding a whole turn brings into range:
    // (1, 0, 0.5) gives -0.5, then about 0.917.
    return {std::fmod(sector / HueSectors + 1, 1.f), spread / highest, highest, color.A};
}

Color HSBAtoColor(HSBA color) {
    const float sector = (color.H - std::floor(color.H)) * HueSectors;
    // Each channel rises and falls in the same way round the circle, from another sector on.
    const auto channel = [&](float lead) {
        // For pure red the sector is 0: lead 5 gives place 5 and a clamped 0, hence full
        // brightness, while leads 3 and 1 both clamp to 1, hence no green or blue.
        const float place = std::fmod(sector + lead, HueSectors);
        return color.B * (1 - color.S * std::clamp(std::min(place, 4 - place), 0.f, 1.f));
    };
    return {channel(5), channel(3), channel(1), color.A};
}

void SaveAsPNG(const Bitmap& texture, const std::filesystem::path& file) {
    files::Replace(file, texture.EncodePng());
}

Bitmap LoadTexture(const std::filesystem::path& file) {
    const std::string bytes = files::Read(file);
    try {
        return Bitmap::Decode(bytes);
    } catch (const std::runtime_error& failure) {
        // A decoding error does not say which file it came from, so it is thrown again with the
        // path.
        throw FileError(file, failure.what());
    }
}

Bitmap CreateTexture(int width, int height, Color fill) {
    return {width, height, ToPixel(fill)};
}

std::vector<Pixel> CreatePixelArray(int width, int height, Color fill) {
    return CreateTexture(width, height, fill).Pixels;
}

// Each pixel counts alike whatever its opacity, so the colour hidden in transparent pixels also
// shifts the average.
Color GetAverageColor(std::span<const Pixel> pixels) {
    if (pixels.empty()) return Color::Clear();
    const auto average = [&](std::uint8_t Pixel::*channel) {
        double sum = 0;
        for (const Pixel& pixel : pixels) sum += pixel.*channel;
        return static_cast<float>(sum / static_cast<double>(pixels.size())) / FullByte;
    };
    return {average(&Pixel::R), average(&Pixel::G), average(&Pixel::B), average(&Pixel::A)};
}

Color GetAverageColor(const Bitmap& texture) {
    return GetAverageColor(texture.Pixels);
}

void Clear(Pixels pixels, Color fill) {
    std::ranges::fill(pixels, ToPixel(fill));
}

void InvertTransparency(Pixels pixels) {
    Recolor(pixels, [](Color color) { return color.WithAlpha(1 - color.A); });
}

void MakeColorTransparent(Pixels pixels, Color color, float tolerance) {
    for (Pixel& pixel : pixels) {
        if (IsNear(pixel, color, tolerance)) pixel.A = 0;
    }
}

void ChangeHSB(Pixels pixels, float hue, float saturation, float brightness) {
    Recolor(pixels, [&](Color color) {
        const HSBA old = ColorToHSBA(color);
        // The hue needs no clamp because HSBAtoColor drops whole turns: 0.9 + 0.3 acts as 0.2.
        // Greys have hue 0, so raising saturation alone tints them red.
        return HSBAtoColor({old.H + hue, std::clamp(old.S + saturation, 0.f, 1.f),
                            std::clamp(old.B + brightness, 0.f, 1.f), old.A});
    });
}

void Contrast(Pixels pixels, float contrast) {
    // A contrast of 0.5 takes 0.8 to 0.65, and 0 turns every channel into the middle grey.
    ChangeChannels(pixels, [contrast](float channel) { return Lerp(MiddleGrey, channel, contrast); });
}

void ColorDiapason(Pixels pixels, Color lowest, Color highest) {
    Recolor(pixels, [&](Color color) {
        // The upper limit is applied last and wins where `lowest` exceeds `highest`.
        return PerChannel(PerChannel(color, lowest, std::ranges::max), highest, std::ranges::min);
    });
}

void Colorize(Pixels pixels, Color color, BlendMode mode) {
    const auto blend = [&](float below, float above) {
        // Adding 0.25 to 0.5 at an opacity of 0.5 blends to 0.75 and then goes halfway there, to
        // 0.625.
        return Lerp(below, Blend(below, above, mode), color.A);
    };
    Recolor(pixels, [&](Color old) {
        return mode == BlendMode::MaskAlpha ? old.WithAlpha(old.A * color.A) : PerChannel(old, color, blend);
    });
}

void Grayscale(Pixels pixels) {
    Recolor(pixels, [](Color color) { return color.Greyed(); });
}

void Negative(Pixels pixels) {
    ChangeChannels(pixels, [](float channel) { return 1 - channel; });
}

void ApplyMask(Pixels pixels, std::span<const Pixel> mask, BooleanOperation operation) {
    // Checked before the loop, so a mismatch leaves the pixels untouched.
    if (pixels.size() != mask.size()) throw std::invalid_argument("the mask has another number of pixels");
    for (size_t i = 0; i < pixels.size(); ++i) {
        const Color color = ToColor(pixels[i]);
        pixels[i] = ToPixel(color.WithAlpha(CombineOpacities(color.A, ToColor(mask[i]).A, operation)));
    }
}

void ApplyMask(Bitmap& texture, const Bitmap& mask, BooleanOperation operation) {
    if (mask.Pixels.empty()) throw std::invalid_argument("the mask has no pixels");
    Bitmap stretched(texture.Width, texture.Height);
    for (int y = 0; y < texture.Height; ++y) {
        for (int x = 0; x < texture.Width; ++x) {
            // Takes the nearest mask pixel without smoothing. Multiplying before the integer
            // division matters: with a mask 2 wide over a texture 6 wide, columns 0 to 2 read 0
            // and columns 3 to 5 read 1.
            stretched.At(x, y) = mask.At(x * mask.Width / texture.Width, y * mask.Height / texture.Height);
        }
    }
    ApplyMask(texture.Pixels, stretched.Pixels, operation);
}

void FlipHorizontally(Bitmap& texture) {
    for (auto row = texture.Pixels.begin(); row != texture.Pixels.end(); row += texture.Width) {
        std::reverse(row, row + texture.Width);
    }
}

void FlipVertically(Bitmap& texture) {
    // Reversing all pixels turns the picture by half a turn, and flipping each row then restores
    // left and right: ab/cd becomes dc/ba, then cd/ab.
    std::ranges::reverse(texture.Pixels);
    FlipHorizontally(texture);
}

Bitmap Crop(const Bitmap& texture, PixelRect area) {
    // The texture's rectangle as seen from the new bitmap. With area.X = -2 it starts at column 2,
    // so columns 0 and 1 are never read from the texture.
    const PixelRect whole{-area.X, -area.Y, texture.Width, texture.Height};
    Bitmap part(area.Width, area.Height);
    for (int y = 0; y < part.Height; ++y) {
        for (int x = 0; x < part.Width; ++x) {
            if (whole.Contains(x, y)) part.At(x, y) = texture.At(area.X + x, area.Y + y);
        }
    }
    return part;
}

Bitmap Expand(const Bitmap& texture, int width, int height, Alignment alignment) {
    using enum Alignment;
    // A requested size below the texture's own counts as no spare room, so this never cuts
    // anything off.
    const int spareWidth = std::max(width - texture.Width, 0);
    const int spareHeight = std::max(height - texture.Height, 0);
    int left = spareWidth / 2;
    if (alignment == TopLeft || alignment == BottomLeft) left = 0;
    if (alignment == TopRight || alignment == BottomRight) left = spareWidth;
    // Relies on the enum listing the three bottom alignments last.
    const int top = alignment >= BottomLeft ? spareHeight : 0;
    return Crop(texture, {-left, -top, texture.Width + spareWidth, texture.Height + spareHeight});
}

Bitmap AutoCropTransparency(const Bitmap& texture) {
    return CropBorder(texture, [](Pixel pixel) { return pixel.A == 0; });
}

Bitmap AutoCropColor(const Bitmap& texture, Color color, float tolerance) {
    return CropBorder(texture, [&](Pixel pixel) { return IsNear(pixel, color, tolerance); });
}

}  // namespace tallygrid::TextureUtility
