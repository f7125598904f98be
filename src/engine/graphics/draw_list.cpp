#include "engine/graphics/draw_list.h"

#include "engine/graphics/draw_list_items.h"
#include "engine/graphics/draw_order.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/raster_cache.h"
#include "engine/platform/log.h"
#include "engine/scene/screen.h"

namespace tallygrid {
namespace {

// Closes the item of a graphic that has drawn from `item.FirstIndex` and `item.FirstVertex` on.
void Finish(DrawList& list, DrawList::Item& item) {
    item.IndexCount = static_cast<int>(list.Indices.size()) - item.FirstIndex;
    item.VertexCount = static_cast<int>(list.Vertices.size()) - item.FirstVertex;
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
    look.AddBytes(vertices, sizeof(Vertex) * item.VertexCount);
    Rect drawn{vertices[0].Position, vertices[0].Position};
    for (int i = 1; i < item.VertexCount; ++i)
        drawn = drawn.Union({vertices[i].Position, vertices[i].Position});
    // Where the vertices lie in the list is no part of the look.
    std::uint32_t indices[4] = {};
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
    if (!item.Bounds.IsEmpty()) list.Items.push_back(item);
}

}  // namespace

void DrawList::Record() {
    PixelSize = screen::PixelSize();
    Vertices.clear();
    Indices.clear();
    Batches.clear();
    Items.clear();
    raster_cache::Trim();

    Painter painter(*this);
    std::vector<Graphic*> failed;
    const float scale = screen::Scale();
    const DrawOrder::Placement window{{{scale, 0}, {0, -scale}, {0, PixelSize.y}}, {Vec2(0), PixelSize}};
    DrawOrder::Walk(window, DrawOrder::Purpose::Drawing,
                    [&](SceneObject&, Graphic* graphic, const DrawOrder::Placement& placement) {
                        if (!graphic) return;
                        painter.ToPixels = placement.Mapping;
                        painter.Clip = placement.Clip;
                        painter.Opacity = placement.Opacity;
                        Item item{.FirstIndex = static_cast<int>(Indices.size()),
                                  .FirstVertex = static_cast<int>(Vertices.size()),
                                  .FirstBatch = std::max(0, static_cast<int>(Batches.size()) - 1)};
                        if (!log::Guard([&] { graphic->Draw(painter); })) failed.push_back(graphic);
                        Finish(*this, item);
                    });
    // One error is enough; the same would follow in every frame.
    for (Graphic* graphic : failed) graphic->SetEnabled(false);
    // A texture may have been written after a batch began to use it.
    for (Batch& batch : Batches) batch.SourceVersion = batch.Source->Version();
}

}  // namespace tallygrid
