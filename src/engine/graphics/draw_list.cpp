/*
 * Rebuilds the frame from the scene. The old content is emptied, then one painter is led through
 * the scene in drawing order, and each graphic adds to the list through it. The texture versions
 * are read last, after all drawing.
 */
#include "engine/graphics/draw_list.h"

#include "engine/graphics/draw_order.h"
#include "engine/graphics/graphic.h"
#include "engine/graphics/painter.h"
#include "engine/graphics/raster_cache.h"
#include "engine/platform/log.h"
#include "engine/scene/screen.h"

namespace tallygrid {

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
    // Flips the vertical axis, as the scene's y rises and the window's falls: with a scale of 2
    // and a height of 600 pixels, (10, 20) lands at (20, 560).
    const DrawOrder::Placement window{{{scale, 0}, {0, -scale}, {0, PixelSize.y}}, {Vec2(0), PixelSize}};
    DrawOrder::Walk(window, DrawOrder::Purpose::Drawing,
                    [&](SceneObject&, Graphic* graphic, const DrawOrder::Placement& placement) {
                        if (!graphic) return;
                        painter.ToPixels = placement.Mapping;
                        painter.Clip = placement.Clip;
                        painter.Opacity = placement.Opacity;
                        painter.BeginItem();
                        // A graphic that fails still has its item closed, and is disabled only
                        // after the walk.
                        if (!log::Guard([&] { graphic->Draw(painter); })) failed.push_back(graphic);
                        painter.EndItem();
                    });
    // One error is enough; the same would follow in every frame.
    for (Graphic* graphic : failed) graphic->SetEnabled(false);
    // A texture may have been written after a batch began to use it.
    for (Batch& batch : Batches) batch.SourceVersion = batch.Source->Version();
}

}  // namespace tallygrid
