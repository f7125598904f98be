/*
 * Rasterises rounded rectangles, with optional border and blur, as white pictures whose alpha is
 * the coverage, so the colour can come from the tint. `RasterizeShape` rounds the measures to
 * steps, picks a whole or a sliceable picture and asks the cache for it; `Draw` fills it on a
 * miss.
 */
#include "engine/graphics/shape.h"

#include <cmath>

#include "engine/graphics/raster_cache.h"

namespace tallygrid {
namespace {

// Up to this side a shape is one quad; a larger one is worth slicing.
constexpr float LargestWhole = 96;
constexpr float LargestCorner = 1024;
constexpr float KeySteps = 4;

// Negative inside.
float DistanceToEdge(Vec2 fromCenter, Vec2 halfSize, float radius) {
    // Measured from the centre of the corner's circle. With half size 10 and radius 4, the point
    // (9, 9) gives (3, 3), so it lies 4.24 - 4 = 0.24 outside.
    const Vec2 beyond = Vec2{std::abs(fromCenter.x), std::abs(fromCenter.y)} - halfSize + radius;
    if (beyond.x <= 0 || beyond.y <= 0) return std::max(beyond.x, beyond.y) - radius;
    return std::sqrt(beyond.x * beyond.x + beyond.y * beyond.y) - radius;
}

float Coverage(float distance, float blur) {
    // A sharp edge fades over one pixel; the formula below would divide by zero.
    if (blur == 0) return std::clamp(0.5f - distance, 0.f, 1.f);
    const float share = std::clamp(0.5f - distance / (2 * blur), 0.f, 1.f);
    return share * share * (3 - 2 * share);
}

// `shape` is in pixels here.
Bitmap Draw(const Shape& shape, Vec2 size, float margin) {
    Bitmap picture(static_cast<int>(size.x), static_cast<int>(size.y));
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            const float distance =
                DistanceToEdge(Vec2{x, y} + 0.5f - size / 2.f, size / 2.f - margin, shape.Radius);
            float coverage = Coverage(distance, shape.Blur);
            // Taking away the same shape shrunk by the border leaves a ring.
            if (shape.Border > 0) coverage -= Coverage(distance + shape.Border, shape.Blur);
            picture.At(x, y) = {255, 255, 255, static_cast<std::uint8_t>(std::lround(coverage * 255))};
        }
    }
    return picture;
}

}  // namespace

ShapeRaster RasterizeShape(const Shape& shape, Vec2 pixelSize, float density) {
    const auto steps = [&](float units) {
        return static_cast<int>(std::clamp(units * density, 0.f, LargestCorner) * KeySteps);
    };
    const int radius = steps(std::min(shape.Radius, std::min(pixelSize.x, pixelSize.y) / 2 / density));
    const int border = shape.Border > 0 ? std::max<int>(steps(shape.Border), KeySteps) : 0;
    const int blur = steps(shape.Blur);
    // Drawn from the rounded measures, so that equal keys mean equal pictures.
    const Shape inPixels{radius / KeySteps, border / KeySteps, blur / KeySteps};

    ShapeRaster raster;
    raster.Margin = std::ceil(inPixels.Blur) + 1;
    Vec2 size = pixelSize + 2 * raster.Margin;
    if (std::max(size.x, size.y) > LargestWhole) {
        // A 300 by 100 shape with radius 10 and no blur has margin 1 and corner 12, so 26 by 26
        // pixels suffice. Larger shapes with the same corners share that picture.
        raster.Corner = std::ceil(std::max(inPixels.Radius, inPixels.Border)) + 2 * raster.Margin;
        size = {std::min(size.x, 2 * raster.Corner + 2), std::min(size.y, 2 * raster.Corner + 2)};
    }
    const raster_cache::Key key{
        0, static_cast<int>(size.x), static_cast<int>(size.y), {radius, border, blur}};
    raster.Pixels = raster_cache::Get(key, [&] { return Draw(inPixels, size, raster.Margin); });
    return raster;
}

}  // namespace tallygrid
