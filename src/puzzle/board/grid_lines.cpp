/*
 * Draws the lines across both directions in one loop, each centred on its division, so that 5
 * divisions give 6 lines each way.
 */
#include "puzzle/board/grid_lines.h"

#include "engine/graphics/painter.h"
#include "engine/scene/scene_object.h"
#include "engine/templates/binder.h"

namespace tallygrid {

void GridLines::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Value("divisions", _divisions);
    bind.Value("thickness", _thickness);
    // Draw divides by this number.
    if (_divisions < 1) bind.Fail("a grid needs at least one division");
}

void GridLines::Draw(Painter& painter) {
    const Rect area = Object().LocalRect();
    // The outer lines stick out by half their thickness, and the extra length closes the corners.
    const Vec2 length = area.Size() + _thickness;
    for (int i = 0; i <= _divisions; ++i) {
        const float share = static_cast<float>(i) / _divisions;
        painter.Fill(Rect::Around(area.At({share, 0.5f}), {_thickness, length.y}), ShownColor());
        painter.Fill(Rect::Around(area.At({0.5f, share}), {length.x, _thickness}), ShownColor());
    }
}

}  // namespace tallygrid
