/*
 * Packs small bitmaps onto shelves of shared textures and gives large ones a texture of their own.
 * `Get` rasterises only for an unknown key and stores the result through `Add`, which finds room
 * with `ShelfFor`. Clearing raises the generation, by which holders of regions can tell that
 * theirs are out of date.
 */
#include "engine/graphics/raster_cache.h"

#include <map>

#include "engine/scene/screen.h"

namespace tallygrid::raster_cache {
namespace {

constexpr int PageSide = 1024;
constexpr int LargestShared = 400;
constexpr int WhiteSide = 4;
constexpr int ShelfStep = 8;
constexpr float BudgetInScreens = 8;
constexpr float SmallestBudget = 4 * PageSide * PageSide;

// A row of pictures of about one height.
struct Shelf {
    size_t Page;
    int Top;
    int Height;
    int Used;
};

struct Cache {
    // The white corner of each shared texture.
    std::vector<Region> Pages;
    std::vector<Shelf> Shelves;
    std::map<Key, Region> Known;
    // Starting as full makes the first shelf ask for a page.
    int LastPageUsed = PageSide;
    float Texels = 0;
};

Cache cache;
int generation = 0;

void AddPage() {
    const auto page = std::make_shared<Texture>(Bitmap(PageSide, PageSide));
    page->Write(0, 0, Bitmap(WhiteSide, WhiteSide, {255, 255, 255, 255}));
    // The region spans texels 1.5 to 2.5 of the 4 white ones, so filtering stays within white.
    cache.Pages.push_back({page, Rect::Around(Vec2(WhiteSide / 2.f), Vec2(1))});
    cache.LastPageUsed = WhiteSide;
    cache.Texels += PageSide * PageSide;
}

Shelf& ShelfFor(int width, int height) {
    // Rounds up to a multiple of 8, so that heights 17 to 24 share shelves of 24.
    height = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : cache.Shelves) {
        if (shelf.Height == height && shelf.Used + width <= PageSide) return shelf;
    }
    // The largest shared picture needs 402 rows with its rim, 408 after rounding, so it fits on a
    // new page.
    if (cache.LastPageUsed + height > PageSide) AddPage();
    cache.Shelves.push_back({cache.Pages.size() - 1, cache.LastPageUsed, height, 0});
    cache.LastPageUsed += height;
    return cache.Shelves.back();
}

// Repeats the outermost pixels once more, so that filtering never reaches a neighbour.
Bitmap WithRim(const Bitmap& picture) {
    Bitmap framed(picture.Width + 2, picture.Height + 2);
    for (int y = 0; y < framed.Height; ++y) {
        for (int x = 0; x < framed.Width; ++x) {
            framed.At(x, y) =
                picture.At(std::clamp(x - 1, 0, picture.Width - 1), std::clamp(y - 1, 0, picture.Height - 1));
        }
    }
    return framed;
}

}  // namespace

Region Add(const Bitmap& picture) {
    const Vec2 size{picture.Width, picture.Height};
    if (std::max(picture.Width, picture.Height) > LargestShared) {
        cache.Texels += size.x * size.y;
        return {std::make_shared<Texture>(picture), {Vec2(0), size}};
    }
    const Bitmap framed = WithRim(picture);
    Shelf& shelf = ShelfFor(framed.Width, framed.Height);
    // Taken only after `ShelfFor`, which may add a page and so move the others in memory.
    const std::shared_ptr<Texture>& page = cache.Pages[shelf.Page].Source;
    page->Write(shelf.Used, shelf.Top, framed);
    // Skips the rim: a 20 by 10 picture takes up 22 by 12, and its region covers the inner 20 by
    // 10.
    const Vec2 corner{shelf.Used + 1, shelf.Top + 1};
    shelf.Used += framed.Width;
    return {page, {corner, corner + size}};
}

Region Get(const Key& key, const std::function<Bitmap()>& rasterize) {
    const auto known = cache.Known.find(key);
    // The right side of the assignment runs first, so the key is entered only once the picture is
    // stored.
    return known != cache.Known.end() ? known->second : cache.Known[key] = Add(rasterize());
}

const Region& White(const Texture* preferred) {
    if (cache.Pages.empty()) AddPage();
    for (const Region& page : cache.Pages) {
        if (page.Source.get() == preferred) return page;
    }
    return cache.Pages.back();
}

void Trim() {
    const Vec2 display = screen::PixelSize();
    // Pages count in full from their creation. A display of 1000 by 1000 allows 4,194,304 +
    // 8,000,000 texels.
    if (cache.Texels > SmallestBudget + BudgetInScreens * display.x * display.y) Clear();
}

void Clear() {
    // Textures that a region elsewhere still holds live on until it lets go.
    cache = {};
    ++generation;
}

int Generation() {
    return generation;
}

}  // namespace tallygrid::raster_cache
