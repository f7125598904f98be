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

    LookHash look;
    Rect clips;
    ForEachSegment(list, item, [&](const DrawList::Batch& batch, int, int count) {
        look.Add(reinterpret_cast<std::uintptr_t>(batch.Source.get()));
        look.Add(batch.Clip);
        look.Add(static_cast<std::uint64_t>(count));
        clips = clips.IsEmpty() ? batch.Clip : clips.Union(batch.Clip);
    });
    const Vertex& first = list.Vertices[item.FirstVertex];
    Rect drawn{first.Position, first.Position};
    for (int i = item.FirstVertex; i < item.FirstVertex + item.VertexCount; ++i) {
        const Vertex& vertex = list.Vertices[i];
        look.Add(vertex);
        drawn = drawn.Union({vertex.Position, vertex.Position});
    }
    for (int i = item.FirstIndex; i < item.FirstIndex + item.IndexCount; ++i)
        look.Add(static_cast<std::uint64_t>(list.Indices[i] - item.FirstVertex));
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
                        Item item{static_cast<int>(Indices.size()), 0, static_cast<int>(Vertices.size())};
                        if (!log::Guard([&] { graphic->Draw(painter); })) failed.push_back(graphic);
                        Finish(*this, item);
                    });
    // One error is enough; the same would follow in every frame.
    for (Graphic* graphic : failed) graphic->SetEnabled(false);
    // A texture may have been written after a batch began to use it.
    for (Batch& batch : Batches) batch.SourceVersion = batch.Source->Version();
}

}  // namespace tallygrid
