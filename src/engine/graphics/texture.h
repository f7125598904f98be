#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/graphics/bitmap.h"

namespace tallygrid {

// A picture that triangles can be drawn with. The back end keeps its own copy up to date.
class Texture {
public:
    enum class Filter { Smooth, Pixels };

    explicit Texture(Bitmap picture, Filter filter = Filter::Smooth);
    // A picture of `size` that `decode` makes when it is first needed, which for most is never or much later.
    Texture(Vec2 size, std::function<Bitmap()> decode, Filter filter = Filter::Smooth);

    const Bitmap& Picture() const;
    Filter Filtering() const { return _filter; }
    Vec2 Size() const { return _size; }

    // Copies `part` in with its top left corner at (x, y).
    void Write(int x, int y, const Bitmap& part);
    // The pixels written since this was last asked; at first, all.
    Rect TakeChanges();
    // Counts the writes.
    int Version() const { return _version; }
    // Whether a write after `version` reached into `texels`; when that lies too far back to tell, true.
    bool IsWrittenSince(int version, const Rect& texels) const;
    // The same picture without colour, made on first use.
    const std::shared_ptr<Texture>& Greyed();

    // The back end's copy.
    std::shared_ptr<void> Uploaded;

private:
    mutable Bitmap _picture;
    mutable std::function<Bitmap()> _decode;
    Vec2 _size;
    Filter _filter;
    Rect _changes;
    int _version = 0;
    // The latest writes, the last one at the back.
    std::deque<Rect> _written;
    std::shared_ptr<Texture> _greyed;
};

// A rectangle of a texture, in texels from its top left.
struct Region {
    std::shared_ptr<Texture> Source;
    Rect Texels;

    // The part between two corners, given as shares of this region from its bottom left.
    Region Part(Vec2 min, Vec2 max) const;
};

}  // namespace tallygrid
