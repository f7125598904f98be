#pragma once

#include "engine/graphics/texture.h"

namespace tallygrid {

// A rounded rectangle. A radius beyond half the shorter side makes a pill or a circle.
struct Shape {
    float Radius = 0;
    // Above 0: only an outline of this thickness, inside the edge.
    float Border = 0;
    // Above 0: the edge fades over this distance to either side, as a soft shadow does.
    float Blur = 0;

    bool operator==(const Shape&) const = default;
};

// A white shape at the display's resolution.
struct ShapeRaster {
    Region Pixels;
    // The pixels by which it reaches beyond the rectangle.
    float Margin = 0;
    // Above 0: only the corners are there, with this side, and the middle is to be stretched.
    float Corner = 0;
};

ShapeRaster RasterizeShape(const Shape& shape, Vec2 pixelSize, float density);

}  // namespace tallygrid
