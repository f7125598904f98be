#pragma once

#include <vector>

#include "engine/graphics/texture.h"

namespace tallygrid {

struct Vertex {
    // In window pixels.
    Vec2 Position;
    Pixel Tint;
    // In shares of the texture, from its top left.
    Vec2 Uv;

    bool operator==(const Vertex&) const = default;
};

// One frame as triangles, in as few batches as its order allows. A back end draws them with straight alpha.
struct DrawList {
    struct Batch {
        std::shared_ptr<Texture> Source;
        // In whole window pixels.
        Rect Clip;
        int FirstIndex = 0;
        int IndexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    Vec2 PixelSize{0};
    std::vector<Vertex> Vertices;
    std::vector<int> Indices;
    std::vector<Batch> Batches;

    // Replaces the content by the scene as it stands.
    void Record();
    // The back end that needs no display.
    Bitmap Rasterize() const;

    bool operator==(const DrawList&) const = default;
};

}  // namespace tallygrid
