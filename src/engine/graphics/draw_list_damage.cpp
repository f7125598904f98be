#include <optional>

#include "engine/graphics/draw_list_items.h"

namespace tallygrid {
namespace {

using Item = DrawList::Item;
using Pair = std::pair<int, int>;

// Beyond this many items that appeared or vanished, finding which stayed costs more than drawing them all.
constexpr int MostEdits = 400;
// Beyond this share of the window, it is drawn whole.
constexpr float LargestDamage = 0.5f;
// Two regions become one when that draws no more than this many pixels more.
constexpr float MergingSlack = 32 * 32;
// Many small parts that move apart, such as slips of confetti, keep a region each: joining far ones would
// draw far more.
constexpr size_t MostRegions = 64;

float Area(const Rect& rect) {
    return rect.Width() * rect.Height();
}

// The pairs of a longest common run of the two lists' looks, the last first, when they differ in at most
// `MostEdits` items; by the O(ND) difference algorithm, which is quick where the differences are few.
std::optional<std::vector<Pair>> CommonPairs(std::span<const Item> before, std::span<const Item> after) {
    const int n = static_cast<int>(before.size()), m = static_cast<int>(after.size());
    const int most = std::min(n + m, MostEdits);
    // The furthest x on each diagonal k = x - y, at offset most + 1.
    std::vector<int> furthest(2 * static_cast<size_t>(most) + 3, 0);
    const auto reach = [&](int k) -> int& { return furthest[k + most + 1]; };
    // At the start of each step d, the values of the diagonals -d to d, from offset d * d on.
    std::vector<int> trace;
    int edits = -1;
    for (int d = 0; d <= most && edits < 0; ++d) {
        trace.insert(trace.end(), &reach(-d), &reach(d) + 1);
        for (int k = -d; k <= d; k += 2) {
            int x = k == -d || (k != d && reach(k - 1) < reach(k + 1)) ? reach(k + 1) : reach(k - 1) + 1;
            int y = x - k;
            while (x < n && y < m && before[x].Look == after[y].Look) ++x, ++y;
            reach(k) = x;
            if (x >= n && y >= m) {
                edits = d;
                break;
            }
        }
    }
    if (edits < 0) return std::nullopt;

    std::vector<Pair> pairs;
    int x = n, y = m;
    for (int d = edits; d > 0; --d) {
        const auto earlier = [&](int k) { return trace[static_cast<size_t>(d) * d + k + d]; };
        const int k = x - y;
        const int fromK = k == -d || (k != d && earlier(k - 1) < earlier(k + 1)) ? k + 1 : k - 1;
        const int fromX = earlier(fromK), fromY = fromX - fromK;
        for (; x > fromX && y > fromY; --x, --y) pairs.emplace_back(x - 1, y - 1);
        x = fromX;
        y = fromY;
    }
    for (; x > 0 && y > 0; --x, --y) pairs.emplace_back(x - 1, y - 1);
    return pairs;
}

// The texels of its texture that an item may sample, with the neighbours that smoothing reaches.
Rect Texels(const DrawList& list, const Item& item, const Texture& texture) {
    const Vertex& first = list.Vertices[item.FirstVertex];
    Rect shares{first.Uv, first.Uv};
    for (int i = item.FirstVertex; i < item.FirstVertex + item.VertexCount; ++i)
        shares = shares.Union({list.Vertices[i].Uv, list.Vertices[i].Uv});
    return {Floor(shares.Min * texture.Size()) - 1.f, Ceil(shares.Max * texture.Size()) + 1.f};
}

// Whether two items of equal looks draw the same pixels.
bool IsAlike(const DrawList& shown, const Item& before, const DrawList& frame, const Item& after) {
    if (before.IndexCount != after.IndexCount || before.VertexCount != after.VertexCount ||
        before.Bounds != after.Bounds)
        return false;
    if (std::memcmp(&shown.Vertices[before.FirstVertex], &frame.Vertices[after.FirstVertex],
                    sizeof(Vertex) * before.VertexCount) != 0)
        return false;
    for (int i = 0; i < before.IndexCount; ++i) {
        if (shown.Indices[before.FirstIndex + i] - before.FirstVertex !=
            frame.Indices[after.FirstIndex + i] - after.FirstVertex)
            return false;
    }
    // The two must fall into batches alike at the same places.
    auto old = FirstBatchOf(shown, before), now = FirstBatchOf(frame, after);
    for (int done = 0; done < before.IndexCount;) {
        const int oldEnd = std::min(old->FirstIndex + old->IndexCount - before.FirstIndex, before.IndexCount);
        const int nowEnd = std::min(now->FirstIndex + now->IndexCount - after.FirstIndex, after.IndexCount);
        if (oldEnd <= done || nowEnd <= done) {
            if (oldEnd <= done) ++old;
            if (nowEnd <= done) ++now;
            continue;
        }
        if (oldEnd != nowEnd || old->Source != now->Source || old->Clip != now->Clip) return false;
        if (old->SourceVersion != now->SourceVersion &&
            now->Source->IsWrittenSince(old->SourceVersion, Texels(frame, after, *now->Source)))
            return false;
        done = oldEnd;
    }
    return true;
}

// Joins regions that overlap or lie close, and then the closest until they are few.
std::vector<Rect> Merged(const std::vector<Rect>& damage) {
    std::vector<Rect> regions;
    const auto waste = [](const Rect& a, const Rect& b) { return Area(a.Union(b)) - Area(a) - Area(b); };
    for (Rect added : damage) {
        for (auto near = regions.begin(); near != regions.end();) {
            if (added.Overlaps(*near) || waste(added, *near) <= MergingSlack) {
                added = added.Union(*near);
                regions.erase(near);
                near = regions.begin();
            } else {
                ++near;
            }
        }
        regions.push_back(added);
        if (regions.size() <= MostRegions) continue;
        std::pair<size_t, size_t> closest{0, 1};
        for (size_t i = 0; i < regions.size(); ++i) {
            for (size_t j = i + 1; j < regions.size(); ++j) {
                if (waste(regions[i], regions[j]) < waste(regions[closest.first], regions[closest.second]))
                    closest = {i, j};
            }
        }
        regions[closest.first] = regions[closest.first].Union(regions[closest.second]);
        regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(closest.second));
    }
    return regions;
}

}  // namespace

std::vector<Rect> DrawList::Damage(const DrawList& shown) const {
    const Rect window{Vec2(0), PixelSize};
    if (shown.PixelSize != PixelSize) return {window};

    // What stands alike at the start and at the end needs no search.
    const std::span<const Item> before = shown.Items, after = Items;
    size_t start = 0;
    while (start < before.size() && start < after.size() && before[start].Look == after[start].Look) ++start;
    size_t end = 0;
    while (end < before.size() - start && end < after.size() - start &&
           before[before.size() - 1 - end].Look == after[after.size() - 1 - end].Look)
        ++end;
    const auto kept = CommonPairs(before.subspan(start, before.size() - start - end),
                                  after.subspan(start, after.size() - start - end));
    if (!kept) return {window};

    std::vector<bool> isBeforeKept(before.size()), isAfterKept(after.size());
    const auto keep = [&](size_t i, size_t j) {
        if (!IsAlike(shown, before[i], *this, after[j])) return;
        isBeforeKept[i] = true;
        isAfterKept[j] = true;
    };
    for (size_t i = 0; i < start; ++i) keep(i, i);
    for (size_t i = 1; i <= end; ++i) keep(before.size() - i, after.size() - i);
    for (const auto& [i, j] : *kept) keep(start + i, start + j);

    // A graphics card may place an edge a hair away from where the software rasteriser does.
    std::vector<Rect> damage;
    const auto add = [&](const Rect& bounds) {
        const Rect padded = Rect{bounds.Min - 1.f, bounds.Max + 1.f}.Intersection(window);
        if (!padded.IsEmpty()) damage.push_back(padded);
    };
    for (size_t i = 0; i < before.size(); ++i)
        if (!isBeforeKept[i]) add(before[i].Bounds);
    for (size_t j = 0; j < after.size(); ++j)
        if (!isAfterKept[j]) add(after[j].Bounds);

    std::vector<Rect> regions = Merged(damage);
    float area = 0;
    for (const Rect& region : regions) area += Area(region);
    if (area > LargestDamage * Area(window)) return {window};
    return regions;
}

std::vector<DrawList::Run> DrawList::RunsWithin(const Rect& region) const {
    // Nothing drawn before an item that hides the whole region shows there.
    size_t first = Items.size();
    while (first > 0 && region.Intersection(Items[first - 1].Hides) != region) --first;
    std::vector<Run> runs;
    for (const Item& item : std::span(Items).subspan(first > 0 ? first - 1 : 0)) {
        if (!item.Bounds.Overlaps(region)) continue;
        ForEachSegment(*this, item, [&](const Batch& batch, int first, int count) {
            const int index = static_cast<int>(&batch - Batches.data());
            if (!runs.empty() && runs.back().Batch == index &&
                runs.back().FirstIndex + runs.back().IndexCount == first) {
                runs.back().IndexCount += count;
            } else {
                runs.push_back({index, first, count});
            }
        });
    }
    return runs;
}

}  // namespace tallygrid
