#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/graphics/draw_list.h"

// What recording, comparing and drawing a draw list's items have in common.
namespace tallygrid {

inline Vec2 Floor(Vec2 vector) {
    return {std::floor(vector.x), std::floor(vector.y)};
}

inline Vec2 Ceil(Vec2 vector) {
    return {std::ceil(vector.x), std::ceil(vector.y)};
}

// The batch that holds the item's first index.
inline std::vector<DrawList::Batch>::const_iterator FirstBatchOf(const DrawList& list,
                                                                 const DrawList::Item& item) {
    return list.Batches.begin() + item.FirstBatch;
}

// Calls `visit(batch, firstIndex, indexCount)` for each batch that holds some of the item's indices, in
// order.
template <class Visit>
void ForEachSegment(const DrawList& list, const DrawList::Item& item, Visit visit) {
    const int end = item.FirstIndex + item.IndexCount;
    for (auto batch = FirstBatchOf(list, item); batch != list.Batches.end() && batch->FirstIndex < end;
         ++batch) {
        const int first = std::max(batch->FirstIndex, item.FirstIndex);
        const int last = std::min(batch->FirstIndex + batch->IndexCount, end);
        if (first < last) visit(*batch, first, last - first);
    }
}

static_assert(sizeof(Vertex) == 2 * sizeof(Vec2) + sizeof(Pixel), "a vertex is hashed as it lies in memory");

// A hash of pairs of 64-bit words, in two lanes that a processor can mix at once. It mixes well enough to
// tell items apart; equal hashes are checked.
class LookHash {
public:
    void Add(std::uint64_t a, std::uint64_t b) {
        _a = Mixed(_a ^ a);
        _b = Mixed(_b ^ b);
    }
    void Add(float a, float b, float c, float d) { Add(Word(a, b), Word(c, d)); }
    void AddBytes(const void* bytes, size_t size) {
        const auto* at = static_cast<const char*>(bytes);
        std::uint64_t words[2];
        for (; size >= sizeof words; at += sizeof words, size -= sizeof words) {
            std::memcpy(words, at, sizeof words);
            Add(words[0], words[1]);
        }
        if (size == 0) return;
        words[0] = words[1] = 0;
        std::memcpy(words, at, size);
        Add(words[0], words[1]);
    }
    std::uint64_t Value() const { return Mixed(_a ^ std::rotl(_b, 17)); }

private:
    static std::uint64_t Mixed(std::uint64_t value) { return std::rotl(value * 0x9e3779b97f4a7c15u, 31); }
    static std::uint64_t Word(float high, float low) {
        return std::uint64_t{std::bit_cast<std::uint32_t>(high)} << 32 | std::bit_cast<std::uint32_t>(low);
    }

    std::uint64_t _a = 0xcbf29ce484222325u;
    std::uint64_t _b = 0x84222325cbf29ce4u;
};

}  // namespace tallygrid
