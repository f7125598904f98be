#pragma once

#include <bit>
#include <cstdint>

#include "engine/graphics/draw_list.h"

// What recording, comparing and drawing a draw list's items have in common.
namespace tallygrid {

inline Vec2 Floor(Vec2 vector) {
    return {std::floor(vector.x), std::floor(vector.y)};
}

inline Vec2 Ceil(Vec2 vector) {
    return {std::ceil(vector.x), std::ceil(vector.y)};
}

// Calls `visit(batch, firstIndex, indexCount)` for each batch that holds some of the item's indices, in
// order.
template <class Visit>
void ForEachSegment(const DrawList& list, const DrawList::Item& item, Visit visit) {
    const auto after =
        std::ranges::upper_bound(list.Batches, item.FirstIndex, {}, &DrawList::Batch::FirstIndex);
    const int end = item.FirstIndex + item.IndexCount;
    auto batch = after == list.Batches.begin() ? after : after - 1;
    for (; batch != list.Batches.end() && batch->FirstIndex < end; ++batch) {
        const int first = std::max(batch->FirstIndex, item.FirstIndex);
        const int last = std::min(batch->FirstIndex + batch->IndexCount, end);
        if (first < last) visit(*batch, first, last - first);
    }
}

// A hash of 64-bit words, which mixes well enough to tell items apart; equal hashes are checked.
class LookHash {
public:
    void Add(std::uint64_t word) { _value = std::rotl((_value ^ word) * 0x9e3779b97f4a7c15u, 31); }
    void Add(float a, float b) {
        Add(std::uint64_t{std::bit_cast<std::uint32_t>(a)} << 32 | std::bit_cast<std::uint32_t>(b));
    }
    void Add(const Rect& rect) {
        Add(rect.Min.x, rect.Min.y);
        Add(rect.Max.x, rect.Max.y);
    }
    void Add(const Vertex& vertex) {
        Add(vertex.Position.x, vertex.Position.y);
        Add(std::bit_cast<float>(vertex.Tint), vertex.Uv.x);
        Add(std::uint64_t{std::bit_cast<std::uint32_t>(vertex.Uv.y)});
    }
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325u;
};

}  // namespace tallygrid
