/*
 * Turns quads, fills and finished triangles into vertices, indices and batches of a shared draw
 * list. `BeginItem` notes where the list stands, the drawing calls append to it, and `EndItem` has
 * `Finish` hash what was added and find its pixel bounds. `BatchFor` extends the last batch while
 * texture and clip stay the same. The transform, clip and opacity are read at each call, so they
 * must be set before drawing.
 */
#include "engine/graphics/painter.h"

#include <cmath>

#include "engine/graphics/draw_list_items.h"
#include "engine/graphics/raster_cache.h"

namespace tallygrid {
namespace {

std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.f, 1.f) * 255));
}

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

// Closes an item that has drawn from `item.FirstIndex` and `item.FirstVertex` on.
void Finish(DrawList& list, DrawList::Item& item) {
    item.IndexCount = static_cast<int>(list.Indices.size()) - item.FirstIndex;
    item.VertexCount = static_cast<int>(list.Vertices.size()) - item.FirstVertex;
    // An item that drew nothing is not listed. The walk over the batches and the reading of the
    // first vertex below rely on this return.
    if (item.IndexCount == 0) return;
    // It began either in the batch that was last when it began, or in a later one.
    for (auto batch = list.Batches.begin() + item.FirstBatch;
         batch->FirstIndex + batch->IndexCount <= item.FirstIndex; ++batch)
        ++item.FirstBatch;

    LookHash look;
    Rect clips;
    ForEachSegment(list, item, [&](const DrawList::Batch& batch, int, int count) {
        look.Add(reinterpret_cast<std::uintptr_t>(batch.Source.get()), static_cast<std::uint64_t>(count));
        look.Add(batch.Clip.Min.x, batch.Clip.Min.y, batch.Clip.Max.x, batch.Clip.Max.y);
        clips = clips.IsEmpty() ? batch.Clip : clips.Union(batch.Clip);
    });
    const Vertex* vertices = &list.Vertices[item.FirstVertex];
    // Vertices are hashed as raw bytes, so `Vertex` must have no padding, or equal vertices could
    // give different looks.
    look.AddBytes(vertices, sizeof(Vertex) * item.VertexCount);
    Rect drawn{vertices[0].Position, vertices[0].Position};
    for (int i = 1; i < item.VertexCount; ++i)
        drawn = drawn.Union({vertices[i].Position, vertices[i].Position});
    // Where the vertices lie in the list is no part of the look.
    std::uint32_t indices[4] = {};
    // Indices are hashed in groups of four, counted from the item's first vertex: 100, 101, 102
    // become 0, 1, 2 when that vertex is 100. The group is zeroed after use, so the last two of
    // six indices go in with two zeros, not with leftovers.
    for (int i = 0; i < item.IndexCount; ++i) {
        indices[i % 4] = static_cast<std::uint32_t>(list.Indices[item.FirstIndex + i] - item.FirstVertex);
        if (i % 4 == 3 || i == item.IndexCount - 1) {
            look.AddBytes(indices, sizeof indices);
            std::ranges::fill(indices, 0);
        }
    }
    item.Look = look.Value();
    // A pixel is drawn when its centre lies within.
    item.Bounds = Rect{Floor(drawn.Min), Ceil(drawn.Max)}.Intersection(clips);
    // An item wholly outside its clips is not listed, though its vertices and indices stay in the
    // list.
    if (!item.Bounds.IsEmpty()) list.Items.push_back(item);
}

}  // namespace

void Painter::Quad(const Rect& area, const Region& region, Color color) {
    const Vec2 corner = ToPixels.Point(area.Min);
    // The sides are turned and scaled as directions, without the translation, which the corner
    // already holds.
    const Vec2 across = ToPixels.X * area.Width();
    const Vec2 up = ToPixels.Y * area.Height();
    Emit({corner, corner + across, corner + across + up, corner + up}, region, color);
}

void Painter::Quadrangle(const Vec2 (&corners)[4], const Region& region, Color color) {
    Emit({ToPixels.Point(corners[0]), ToPixels.Point(corners[1]), ToPixels.Point(corners[2]),
          ToPixels.Point(corners[3])},
         region, color);
}

void Painter::Fill(const Rect& area, Color color) {
    if (area.IsEmpty()) return;
    // Asking for white in the last batch's texture lets the fill join that batch. The reference
    // points into the cache's pages, so nothing may add to the cache or clear it before the last
    // use.
    const Region& white =
        raster_cache::White(_list.Batches.empty() ? nullptr : _list.Batches.back().Source.get());
    // The edges of a turned rectangle cannot lie on whole pixels, so it is drawn as it is and
    // hides nothing.
    if (!ToPixels.IsUpright()) {
        Quad(area, white, color);
        return;
    }
    // Neighbours must meet without a gap, so both edges are rounded. Lines must be equally thick wherever
    // they lie, so for them the thickness is.
    constexpr float ThickestLine = 6;
    const Rect exact = ToPixels.Bounds(area);
    Rect snapped{Rounded(exact.Min), Rounded(exact.Max)};
    for (const int axis : {0, 1}) {
        // Spans 10.4 to 11.9 and 10.9 to 12.4 are both 1.5 thick. Rounding their edges would make
        // them 2 and 1 thick; here they become 10 to 12 and 11 to 13. The minimum of 1 keeps a
        // hairline visible.
        if (exact.Size()[axis] > ThickestLine) continue;
        const float thickness = std::max(1.f, std::round(exact.Size()[axis]));
        snapped.Min[axis] = std::floor(exact.Center()[axis] - thickness / 2 + 0.5f);
        snapped.Max[axis] = snapped.Min[axis] + thickness;
    }
    PixelQuad(snapped, white, color);
    // Its edges lie on whole pixels, and its colour replaces what lies beneath wherever it is opaque.
    const Rect hidden = snapped.Intersection({Rounded(Clip.Min), Rounded(Clip.Max)});
    // Only the largest opaque rectangle of an item is kept, not the union of several.
    if (ToByte(color.A * Opacity) == 255 && Area(hidden) > Area(_item.Hides)) _item.Hides = hidden;
}

void Painter::PixelQuad(const Rect& area, const Region& region, Color color) {
    // Window pixels run downward, so the bottom left corner, which `Emit` expects first, has the
    // largest y.
    Emit({{area.Min.x, area.Max.y}, area.Max, {area.Max.x, area.Min.y}, area.Min}, region, color);
}

void Painter::Triangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                        std::span<const int> indices, const Rect& clip) {
    // The vertices are taken as finished: neither `ToPixels` nor `Opacity` is applied to them,
    // only the clip.
    const Rect within = clip.Intersection(Clip);
    if (within.IsEmpty()) return;
    // The batch is fetched before the indices are added, because a new batch takes the present end
    // of the index list as its start. `Emit` keeps the same order.
    BatchFor(texture, within).IndexCount += static_cast<int>(indices.size());
    const int first = static_cast<int>(_list.Vertices.size());
    _list.Vertices.insert(_list.Vertices.end(), vertices.begin(), vertices.end());
    for (const int index : indices) _list.Indices.push_back(first + index);
}

// Compares bounding boxes, so a turned quad may pass though it lies just outside the clip. One
// that shows is not dropped.
bool Painter::IsInSight(const Vec2 (&pixels)[4]) const {
    Rect bounds{pixels[0], pixels[0]};
    for (int i = 1; i < 4; ++i) bounds = bounds.Union({pixels[i], pixels[i]});
    return bounds.Overlaps(Clip);
}

void Painter::Emit(const Vec2 (&pixels)[4], const Region& region, Color color) {
    const Pixel tint{ToByte(color.R), ToByte(color.G), ToByte(color.B), ToByte(color.A * Opacity)};
    // Returning before `BatchFor` keeps an invisible quad from starting a batch and splitting its
    // neighbours.
    if (tint.A == 0 || !IsInSight(pixels)) return;

    BatchFor(region.Source, Clip).IndexCount += 6;
    // Texel rows run downward while the corners start at the bottom left, so the first corner gets
    // the region's largest y.
    const Vec2 topLeft = region.Texels.Min / region.Source->Size();
    const Vec2 bottomRight = region.Texels.Max / region.Source->Size();
    const int first = static_cast<int>(_list.Vertices.size());
    _list.Vertices.insert(_list.Vertices.end(), {{pixels[0], tint, {topLeft.x, bottomRight.y}},
                                                 {pixels[1], tint, bottomRight},
                                                 {pixels[2], tint, {bottomRight.x, topLeft.y}},
                                                 {pixels[3], tint, topLeft}});
    _list.Indices.insert(_list.Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// The next part begins exactly where this one ends. Ending a part in which nothing was drawn adds
// no item.
void Painter::EndPart() {
    EndItem();
    BeginItem();
}

void Painter::BeginItem() {
    // Starts with the last batch, since the item's first quad may extend it; `Finish` moves on if
    // it did not.
    _item = {.FirstIndex = static_cast<int>(_list.Indices.size()),
             .FirstVertex = static_cast<int>(_list.Vertices.size()),
             .FirstBatch = std::max(0, static_cast<int>(_list.Batches.size()) - 1)};
}

void Painter::EndItem() {
    Finish(_list, _item);
}

DrawList::Batch& Painter::BatchFor(const std::shared_ptr<Texture>& texture, const Rect& clip) {
    auto& batches = _list.Batches;
    // The clip is compared as it was given, since the batch keeps only the rounded one. The
    // returned reference holds until the next batch is added.
    if (!batches.empty() && batches.back().Source == texture && clip == _lastClip) return batches.back();
    _lastClip = clip;
    const int firstIndex = static_cast<int>(_list.Indices.size());
    return batches.emplace_back(
        DrawList::Batch{texture, 0, {Rounded(clip.Min), Rounded(clip.Max)}, firstIndex});
}

}  // namespace tallygrid
