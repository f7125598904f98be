/*
 * Builds, measures and reverses the mappings that place rectangles on a plane.
 */
#include "engine/core/geometry.h"

#include <numbers>

namespace tallygrid {

Affine Affine::Placing(Vec2 position, Vec2 scale, float degrees) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 along{std::cos(radians), std::sin(radians)};
    return {along * scale.x, Vec2{-along.y, along.x} * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // Absolute values keep the extent positive however the axes turn: 4 by 2, turned by 90
    // degrees, becomes about 2 by 4.
    const Vec2 extent{std::abs(X.x) * size.x + std::abs(Y.x) * size.y,
                      std::abs(X.y) * size.x + std::abs(Y.y) * size.y};
    return Rect::Around(Point(rect.Center()), extent);
}

Affine Affine::Inverse() const {
    const float determinant = X.x * Y.y - X.y * Y.x;
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2{Y.y, -X.y} / determinant, Vec2{-Y.x, X.x} / determinant, Vec2(0)};
    // Vector uses only X and Y, which are set by now; this origin sends the old Origin back to 0.
    inverse.Origin = -inverse.Vector(Origin);
    return inverse;
}

}  // namespace tallygrid
