#include <glm/vec4.hpp>

#include "engine/graphics/draw_list.h"

namespace tallygrid {
namespace {

using Channels = glm::vec4;

constexpr Pixel Black{0, 0, 0, 255};

Channels ChannelsOf(Pixel pixel) {
    return {pixel.R, pixel.G, pixel.B, pixel.A};
}

// A texture as its triangles read it, looked up once for each.
struct Source {
    explicit Source(const Texture& texture)
        : Picture(texture.Picture()),
          Size(texture.Size()),
          IsSmooth(texture.Filtering() == Texture::Filter::Smooth) {}

    const Bitmap& Picture;
    Vec2 Size;
    bool IsSmooth;
};

Channels Sample(const Source& source, Vec2 uv) {
    const Bitmap& picture = source.Picture;
    const auto at = [&](float x, float y) {
        return ChannelsOf(picture.At(std::clamp(static_cast<int>(x), 0, picture.Width - 1),
                                     std::clamp(static_cast<int>(y), 0, picture.Height - 1)));
    };
    const Vec2 place = uv * source.Size;
    if (!source.IsSmooth) return at(place.x, place.y);
    const Vec2 corner{std::floor(place.x - 0.5f), std::floor(place.y - 0.5f)};
    const Vec2 share = place - 0.5f - corner;
    return Lerp(Lerp(at(corner.x, corner.y), at(corner.x + 1, corner.y), share.x),
                Lerp(at(corner.x, corner.y + 1), at(corner.x + 1, corner.y + 1), share.x), share.y);
}

void Blend(Pixel& below, Channels color) {
    const Channels mixed = Lerp(ChannelsOf(below), color, color.a / 255) + 0.5f;
    below = {static_cast<std::uint8_t>(mixed.r), static_cast<std::uint8_t>(mixed.g),
             static_cast<std::uint8_t>(mixed.b), 255};
}

// One side of a triangle on a grid of 1/256 pixel, where two triangles that share it agree exactly.
class Edge {
public:
    Edge(Vec2 from, Vec2 to)
        : _x(OnGrid(from.x)), _y(OnGrid(from.y)), _dx(OnGrid(to.x) - _x), _dy(OnGrid(to.y) - _y) {}

    // Twice the area that the point spans with this side; positive on the inner side.
    std::int64_t Weight(Vec2 point) const {
        return _dx * (OnGrid(point.y) - _y) - _dy * (OnGrid(point.x) - _x);
    }
    // What the weight gains from one pixel's centre to the next one's on the right.
    std::int64_t Step() const { return -_dy * 256; }
    // A point on the side itself belongs to one of the two triangles.
    bool Admits(std::int64_t weight) const {
        return weight > 0 || (weight == 0 && (_dy < 0 || (_dy == 0 && _dx > 0)));
    }

private:
    static std::int64_t OnGrid(float value) {
        return static_cast<std::int64_t>(std::clamp(value, -1e6f, 1e6f) * 256);
    }

    std::int64_t _x, _y, _dx, _dy;
};

// Flattened, as the helpers that it calls for every pixel are worth inlining whatever their size.
[[gnu::flatten]] void DrawTriangle(Bitmap& frame, const Source& source, const Rect& clip, const Vertex& a,
                                   Vertex b, Vertex c) {
    if (Edge(a.Position, b.Position).Weight(c.Position) < 0) std::swap(b, c);
    const Edge sides[] = {{b.Position, c.Position}, {c.Position, a.Position}, {a.Position, b.Position}};
    const float area = static_cast<float>(sides[2].Weight(c.Position));
    const Rect bounds = Rect{a.Position, a.Position}
                            .Union({b.Position, b.Position})
                            .Union({c.Position, c.Position})
                            .Intersection(clip);
    if (area <= 0 || bounds.IsEmpty()) return;
    // Most triangles are of one tint, which mixes to itself.
    const bool isOneTint = a.Tint == b.Tint && a.Tint == c.Tint;
    const std::int64_t steps[] = {sides[0].Step(), sides[1].Step(), sides[2].Step()};

    const int left = static_cast<int>(bounds.Min.x);
    for (int y = static_cast<int>(bounds.Min.y); y < bounds.Max.y; ++y) {
        const Vec2 first{left + 0.5f, y + 0.5f};
        std::int64_t weights[] = {sides[0].Weight(first), sides[1].Weight(first), sides[2].Weight(first)};
        // A row crosses a triangle once.
        bool isWithin = false;
        for (int x = left; x < bounds.Max.x;
             ++x, weights[0] += steps[0], weights[1] += steps[1], weights[2] += steps[2]) {
            if (!sides[0].Admits(weights[0]) || !sides[1].Admits(weights[1]) ||
                !sides[2].Admits(weights[2])) {
                if (isWithin) break;
                continue;
            }
            isWithin = true;
            const auto mix = [&](auto atA, auto atB, auto atC) {
                return atA + (atB - atA) * (weights[1] / area) + (atC - atA) * (weights[2] / area);
            };
            const Channels tint = isOneTint ? ChannelsOf(a.Tint)
                                            : mix(ChannelsOf(a.Tint), ChannelsOf(b.Tint), ChannelsOf(c.Tint));
            // What is not seen leaves the pixel as it was.
            if (tint.a <= 0) continue;
            const Channels color = Sample(source, mix(a.Uv, b.Uv, c.Uv)) * tint / 255.f;
            if (color.a > 0) Blend(frame.At(x, y), color);
        }
    }
}

void DrawTriangles(Bitmap& frame, const DrawList& list, const DrawList::Batch& batch, int first, int count,
                   const Rect& clip) {
    const Source source(*batch.Source);
    for (int i = first; i < first + count; i += 3) {
        DrawTriangle(frame, source, clip, list.Vertices[list.Indices[i]], list.Vertices[list.Indices[i + 1]],
                     list.Vertices[list.Indices[i + 2]]);
    }
}

}  // namespace

Bitmap DrawList::Rasterize() const {
    Bitmap frame(static_cast<int>(PixelSize.x), static_cast<int>(PixelSize.y), Black);
    for (const Batch& batch : Batches)
        DrawTriangles(frame, *this, batch, batch.FirstIndex, batch.IndexCount, batch.Clip);
    return frame;
}

void DrawList::Rasterize(Bitmap& frame, std::span<const Rect> regions) const {
    if (Vec2{frame.Width, frame.Height} != PixelSize) {
        frame = Rasterize();
        return;
    }
    for (const Rect& region : regions) {
        const Rect within = region.Intersection({Vec2(0), {frame.Width, frame.Height}});
        for (int y = static_cast<int>(within.Min.y); y < within.Max.y; ++y)
            std::fill_n(&frame.At(static_cast<int>(within.Min.x), y), static_cast<int>(within.Width()),
                        Black);
        for (const Run& run : RunsWithin(within)) {
            const Batch& batch = Batches[run.Batch];
            DrawTriangles(frame, *this, batch, run.FirstIndex, run.IndexCount,
                          batch.Clip.Intersection(within));
        }
    }
}

}  // namespace tallygrid
