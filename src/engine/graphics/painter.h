#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/graphics/draw_list.h"

namespace tallygrid {

// What a graphic draws with. It takes places in the object's own space, and applies the clip and the opacity
// that the object inherits.
class Painter {
public:
    explicit Painter(DrawList& list) : _list(list) {}

    // Set by the drawing pass for each graphic.
    Affine ToPixels;
    Rect Clip;
    float Opacity = 1;

    void Quad(const Rect& area, const Region& region, Color color);
    // The corners run counter-clockwise from the region's bottom left.
    void Quadrangle(const Vec2 (&corners)[4], const Region& region, Color color);
    // A plain rectangle whose edges lie on whole pixels.
    void Fill(const Rect& area, Color color);

    // An upright quad given in window pixels.
    void PixelQuad(const Rect& area, const Region& region, Color color);
    // Finished triangles in window pixels, within a further clip.
    void Triangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                   std::span<const int> indices, const Rect& clip);

    // Makes what the graphic has drawn so far an item of the list of its own. A graphic of many small parts
    // that move apart, such as slips of confetti, ends each part so, and then a frame in which they move
    // differs from the last only where they were and are, rather than over all that they span.
    void EndPart();

    // The drawing pass wraps each graphic's drawing in these.
    void BeginItem();
    void EndItem();

private:
    void Emit(const Vec2 (&pixels)[4], const Region& region, Color color);
    bool IsInSight(const Vec2 (&pixels)[4]) const;
    DrawList::Batch& BatchFor(const std::shared_ptr<Texture>& texture, const Rect& clip);

    DrawList& _list;
    Rect _lastClip;
    DrawList::Item _item;
};

}  // namespace tallygrid
