#pragma once

#include <filesystem>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/bitmap.h"

// Masks and pixel operations for preparing the pictures of jigsaw pieces. Rows count from the top.
namespace tallygrid::TextureUtility {

enum class BooleanOperation { Union, Intersection, Subtraction };
enum class Alignment { TopLeft, TopRight, TopCenter, BottomLeft, BottomRight, BottomCenter };
enum class BlendMode { Normal, Additive, Subtraction, Multiply, Subdivide, MaskAlpha };

// The pixels that an operation changes in place: those of a texture, or a plain array.
struct Pixels : std::span<Pixel> {
    Pixels(Bitmap& texture) : span(texture.Pixels) {}
    Pixels(std::vector<Pixel>& pixels) : span(pixels) {}
};

struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool Contains(int x, int y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
};

// Hue, saturation, brightness and opacity, each from 0 to 1.
struct HSBA {
    float H = 0;
    float S = 0;
    float B = 0;
    float A = 1;
};

Color ToColor(Pixel pixel);
// Channels beyond their range are cut off.
Pixel ToPixel(Color color);
HSBA ColorToHSBA(Color color);
Color HSBAtoColor(HSBA color);

// Both throw `FileError`.
void SaveAsPNG(const Bitmap& texture, const std::filesystem::path& file);
Bitmap LoadTexture(const std::filesystem::path& file);
Bitmap CreateTexture(int width, int height, Color fill = Color::Clear());
std::vector<Pixel> CreatePixelArray(int width, int height, Color fill = Color::Clear());

// Clear for no pixels.
Color GetAverageColor(std::span<const Pixel> pixels);
Color GetAverageColor(const Bitmap& texture);

void Clear(Pixels pixels, Color fill = Color::Clear());
void InvertTransparency(Pixels pixels);
// For the pixels whose red, green and blue each lie within `tolerance` of the colour's.
void MakeColorTransparent(Pixels pixels, Color color, float tolerance = 0);
// Adds to each of the three. The hue goes round.
void ChangeHSB(Pixels pixels, float hue, float saturation, float brightness);
// Multiplies each channel's distance from the middle grey.
void Contrast(Pixels pixels, float contrast);
// Keeps each channel between those of the two colours.
void ColorDiapason(Pixels pixels, Color lowest, Color highest);
// Blends the colour in, by its own opacity. Only `MaskAlpha` changes the opacity of the pixels, and nothing
// else.
void Colorize(Pixels pixels, Color color, BlendMode mode = BlendMode::Multiply);
void Grayscale(Pixels pixels);
void Negative(Pixels pixels);
// Combines the opacities, pixel by pixel. Throws std::invalid_argument unless the two are equally many.
void ApplyMask(Pixels pixels, std::span<const Pixel> mask,
               BooleanOperation operation = BooleanOperation::Intersection);
// The same with a mask of any size, which is stretched over the texture.
void ApplyMask(Bitmap& texture, const Bitmap& mask,
               BooleanOperation operation = BooleanOperation::Intersection);

void FlipHorizontally(Bitmap& texture);
void FlipVertically(Bitmap& texture);
// What the area has outside the texture is clear.
Bitmap Crop(const Bitmap& texture, PixelRect area);
// The texture on a clear ground of at least that size.
Bitmap Expand(const Bitmap& texture, int width, int height, Alignment alignment);
// Cut off the border that is invisible, or of that colour. Nothing is left of a texture that is all so.
Bitmap AutoCropTransparency(const Bitmap& texture);
Bitmap AutoCropColor(const Bitmap& texture, Color color, float tolerance = 0);

}  // namespace tallygrid::TextureUtility
