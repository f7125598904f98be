#pragma once

#include <algorithm>
#include <cmath>

#include <glm/vec2.hpp>

namespace tallygrid {

using Vec2 = glm::vec2;

inline float Length(Vec2 vector) {
    return std::hypot(vector.x, vector.y);
}

inline Vec2 Rounded(Vec2 vector) {
    return {std::floor(vector.x + 0.5f), std::floor(vector.y + 0.5f)};
}

template <class T>
T Lerp(const T& from, const T& to, float share) {
    return from + (to - from) * share;
}

// An upright rectangle.
struct Rect {
    Vec2 Min{0};
    Vec2 Max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    // The point at the given share of the width and of the height.
    Vec2 At(Vec2 share) const { return Min + Size() * share; }

    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {{std::max(Min.x, other.Min.x), std::max(Min.y, other.Min.y)},
                {std::min(Max.x, other.Max.x), std::min(Max.y, other.Max.y)}};
    }
    Rect Union(const Rect& other) const {
        return {{std::min(Min.x, other.Min.x), std::min(Min.y, other.Min.y)},
                {std::max(Max.x, other.Max.x), std::max(Max.y, other.Max.y)}};
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    bool operator==(const Rect&) const = default;
};

// A mapping from one plane to another: where the two unit vectors and the origin go.
struct Affine {
    Vec2 X{1, 0};
    Vec2 Y{0, 1};
    Vec2 Origin{0};

    // Scales, turns counter-clockwise by `degrees`, then moves.
    static Affine Placing(Vec2 position, Vec2 scale, float degrees);

    Vec2 Vector(Vec2 v) const { return {X.x * v.x + Y.x * v.y, X.y * v.x + Y.y * v.y}; }
    Vec2 Point(Vec2 p) const { return {X.x * p.x + Y.x * p.y + Origin.x, X.y * p.x + Y.y * p.y + Origin.y}; }
    // The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    // The mapping back. Where a scale of 0 leaves none, it sends every point to the origin.
    Affine Inverse() const;
    bool IsUpright() const { return X.y == 0 && Y.x == 0; }
    bool IsFlat() const { return X.x * Y.y == X.y * Y.x; }

    // First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.X), Vector(inner.Y), Point(inner.Origin)};
    }
};

}  // namespace tallygrid
