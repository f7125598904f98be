#pragma once

#include <cstdint>
#include <span>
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
//
// It also knows what each graphic drew, so that a back end that keeps the last frame it showed can draw only
// the regions in which the next one differs, and get the same pixels as from drawing it all.
struct DrawList {
    struct Batch {
        std::shared_ptr<Texture> Source;
        // The texture's version when the frame was recorded.
        int SourceVersion = 0;
        // In whole window pixels.
        Rect Clip;
        int FirstIndex = 0;
        int IndexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    // What one graphic drew: a run of the indices, which use only its own run of the vertices.
    struct Item {
        int FirstIndex = 0;
        int IndexCount = 0;
        int FirstVertex = 0;
        int VertexCount = 0;
        // The batch that holds its first index.
        int FirstBatch = 0;
        // The pixels that it may touch, in whole window pixels.
        Rect Bounds;
        // Equal for two items that draw alike, and seldom equal for two that do not.
        std::uint64_t Look = 0;
        // Where it fills every pixel with an opaque colour, which hides whatever was drawn before it there.
        Rect Hides;

        bool operator==(const Item&) const = default;
    };

    // A run of one batch's indices.
    struct Run {
        int Batch = 0;
        int FirstIndex = 0;
        int IndexCount = 0;
    };

    Vec2 PixelSize{0};
    std::vector<Vertex> Vertices;
    std::vector<int> Indices;
    std::vector<Batch> Batches;
    // In the order of their indices.
    std::vector<Item> Items;

    // Replaces the content by the scene as it stands.
    void Record();

    // The few rectangles, in whole window pixels, outside which this frame looks like `shown`: none when they
    // look alike, and the whole window when most of it changed or `shown` had another size.
    std::vector<Rect> Damage(const DrawList& shown) const;
    // The runs that draw within `region`, in drawing order, from the last item that hides all of it.
    std::vector<Run> RunsWithin(const Rect& region) const;

    // The back end that needs no display.
    Bitmap Rasterize() const;
    // Draws `regions` anew over `frame`, which holds the frame that they were found against; a bitmap of
    // another size is replaced by the whole frame.
    void Rasterize(Bitmap& frame, std::span<const Rect> regions) const;

    bool operator==(const DrawList&) const = default;
};

}  // namespace tallygrid
