/*
 * Samples a Catmull-Rom spline through the given points into a polyline with running distances,
 * then draws it as a chain of short textured quads. `SetPoints` fills both arrays in step, and
 * `PointAt` turns a distance along the line back into a place. `Draw` works in distances alone, so
 * its pieces are equally long however unevenly the samples lie.
 */
#include "engine/graphics/line.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/raster_cache.h"
#include "engine/graphics/sprite.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

constexpr int StepsPerSpan = 16;
constexpr float LongestPiece = 12;
constexpr float MostRepeats = 1000;

// The curve from `b` to `c` that joins smoothly with those from `a` and to `d`.
Vec2 Spline(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float t) {
    // Gives `b` at t = 0 and `c` at t = 1, so the curve passes through the points themselves.
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

void Line::SetPoints(const std::vector<Vec2>& points) {
    _curve.clear();
    _distances.clear();
    const int last = static_cast<int>(points.size()) - 1;
    // The end points stand in for the neighbours they lack: the first span is shaped by points 0,
    // 0, 1 and 2.
    const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
    // Three points give steps 0 to 32; the last has t = 0 and lands on the last point. Without
    // points `last` is -1 and nothing is added, so the length is 0.
    for (int step = 0; step <= last * StepsPerSpan; ++step) {
        const int i = step / StepsPerSpan;
        const float t = static_cast<float>(step % StepsPerSpan) / StepsPerSpan;
        const Vec2 point = Spline(at(i - 1), at(i), at(i + 1), at(i + 2), t);
        _distances.push_back(step == 0 ? 0 : _distances.back() + tallygrid::Length(point - _curve.back()));
        _curve.push_back(point);
    }
    Redraw();
}

float Line::Length() const {
    return _distances.empty() ? 0 : _distances.back();
}

void Line::SetSprite(SpritePtr sprite) {
    _sprite = std::move(sprite);
    Redraw();
}

void Line::SetTiling(float tiling) {
    _tiling = tiling;
    Redraw();
}

void Line::SetRatio(float ratio) {
    _ratio = ratio;
    Redraw();
}

void Line::Bind(Binder& bind) {
    Graphic::Bind(bind);
    if (std::vector<Vec2> points; bind.Value("points", points)) SetPoints(points);
    bind.Value("width", _width);
    bind.Value("sprite", _sprite);
    bind.Value("tiling", _tiling);
    bind.Value("ratio", _ratio);
}

Vec2 Line::PointAt(float distance) const {
    // Leaving out the first and last entries keeps `i` between 1 and the last index, even for
    // distances beyond the ends. It needs two samples at least, which a length above 0 ensures.
    const auto after = std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const size_t i = after - _distances.begin();
    const float span = _distances[i] - _distances[i - 1];
    return span > 0 ? Lerp(_curve[i - 1], _curve[i], (distance - _distances[i - 1]) / span) : _curve[i];
}

void Line::Draw(Painter& painter) {
    if (Length() <= 0 || _tiling <= 0) return;
    // A length of 100 with a tiling of 2 gives repeats of 50, each cut into ceil(50 / 12) = 5
    // pieces of 10. Whole pieces per repeat keep a quad from running across the sprite's edge.
    const float repeat = Length() / std::min(_tiling, MostRepeats);
    const int piecesPerRepeat = static_cast<int>(std::ceil(repeat / LongestPiece));
    const float piece = repeat / piecesPerRepeat;
    const float end = Length() * std::min(_ratio, 1.f);
    const Region region =
        _sprite
            ? _sprite->RegionFor(_sprite->Size() * (_width / _sprite->Size().y) * Density(painter), IsGrey())
            : raster_cache::White(nullptr);
    const auto leftward = [this](float distance) {
        const Vec2 along = PointAt(distance + 1) - PointAt(distance - 1);
        return Vec2{-along.y, along.x} * (_width / 2 / std::max(tallygrid::Length(along), 1e-3f));
    };

    for (int i = 0; i * piece < end; ++i) {
        const float from = i * piece;
        const float to = std::min(from + piece, end);
        // With five pieces to a repeat, piece 7 starts at 2 / 5 of the sprite. A last piece cut
        // short by the ratio takes a matching smaller part, so the sprite is not squeezed.
        const float share = static_cast<float>(i % piecesPerRepeat) / piecesPerRepeat;
        painter.Quadrangle({PointAt(from) - leftward(from), PointAt(to) - leftward(to),
                            PointAt(to) + leftward(to), PointAt(from) + leftward(from)},
                           region.Part({share, 0}, {share + (to - from) / repeat, 1}), ShownColor());
    }
}

}  // namespace tallygrid
