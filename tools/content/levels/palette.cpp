/*
 * Repaints a picture in few colours. FlatShades counts the colours of even areas in coarse bins,
 * ChoosePalette picks its entries from those, and ReduceColours gives each sufficiently opaque
 * pixel the index of a close entry. The bins serve twice: to gather shades, and to remember which
 * entry a colour got.
 */
#include "content/levels/palette.h"

#include <algorithm>
#include <cmath>

namespace tallygrid::content {
namespace {

constexpr int LeastOpaque = 128;
constexpr int BinCount = 1 << 12;

// Similar colours share a bin.
int BinOf(Pixel colour) {
    // The top four bits of each channel: {255, 128, 16} gives 15 * 256 + 8 * 16 + 1 = 3969.
    return (colour.R >> 4) << 8 | (colour.G >> 4) << 4 | colour.B >> 4;
}

struct Shade {
    Pixel Colour;
    int Count = 0;
};

// The colours of the pixels that lie within an even area.
std::vector<Shade> FlatShades(const Bitmap& picture) {
    constexpr int EvenDistance = 10;
    std::vector<Shade> shades(BinCount);
    for (int y = 1; y < picture.Height; ++y) {
        for (int x = 1; x < picture.Width; ++x) {
            const Pixel colour = picture.At(x, y);
            // The upper left neighbour tests both directions in one comparison, which is why both
            // loops start at 1.
            if (colour.A < LeastOpaque || ColourDistance(colour, picture.At(x - 1, y - 1)) > EvenDistance)
                continue;
            Shade& shade = shades[BinOf(colour)];
            // The last colour met stands for its bin, so it is one from the picture and not an
            // average.
            shade.Colour = {colour.R, colour.G, colour.B, 255};
            ++shade.Count;
        }
    }
    std::erase_if(shades, [](const Shade& shade) { return shade.Count == 0; });
    return shades;
}

int NearestIndex(const std::vector<Pixel>& palette, Pixel colour) {
    const auto distance = [colour](Pixel entry) { return ColourDistance(entry, colour); };
    return static_cast<int>(std::ranges::min_element(palette, {}, distance) - palette.begin());
}

// Takes one shade after another: each time that which the palette so far serves worst.
std::vector<Pixel> ChoosePalette(const std::vector<Shade>& shades) {
    constexpr int LeastDistance = 24;
    constexpr int LeastCount = 8;
    std::vector<Pixel> palette;
    const auto need = [&palette](const Shade& shade) {
        // The commonest shade comes first. After that, 100 pixels at distance 200 need 20000 and
        // beat 500 pixels at distance 30, which need 15000. A chosen shade is at distance 0 and
        // needs 0, so none is taken twice.
        if (palette.empty()) return shade.Count;
        const int distance = ColourDistance(palette[NearestIndex(palette, shade.Colour)], shade.Colour);
        return distance < LeastDistance || shade.Count < LeastCount ? 0 : shade.Count * distance;
    };
    while (!shades.empty() && palette.size() < MostColours) {
        const Shade& neediest = *std::ranges::max_element(shades, {}, need);
        if (need(neediest) == 0) break;
        palette.push_back(neediest.Colour);
    }
    return palette;
}

}  // namespace

int Brightness(Pixel colour) {
    return (299 * colour.R + 587 * colour.G + 114 * colour.B) / 1000;
}

int ColourDistance(Pixel first, Pixel second) {
    const int red = first.R - second.R;
    const int green = first.G - second.G;
    const int blue = first.B - second.B;
    // The weights add up to 9, so black to white gives 255; pure red to black gives the root of
    // 21675, cut to 147.
    return static_cast<int>(std::sqrt((3 * red * red + 4 * green * green + 2 * blue * blue) / 9));
}

Bitmap PalettePicture::ToBitmap() const {
    Bitmap bitmap(Width, Height);
    std::ranges::transform(Indexes, bitmap.Pixels.begin(),
                           [this](int index) { return index == Clear ? Pixel{} : Palette[index]; });
    return bitmap;
}

PalettePicture ReduceColours(const Bitmap& picture) {
    PalettePicture reduced{picture.Width, picture.Height, ChoosePalette(FlatShades(picture))};
    reduced.Indexes.assign(picture.Pixels.size(), PalettePicture::Clear);
    // NearestIndex needs at least one entry; without any, the whole picture stays clear.
    if (reduced.Palette.empty()) return reduced;

    std::vector<int> indexOfBin(BinCount, PalettePicture::Clear);
    for (size_t pixel = 0; pixel < picture.Pixels.size(); ++pixel) {
        const Pixel colour = picture.Pixels[pixel];
        if (colour.A < LeastOpaque) continue;
        int& index = indexOfBin[BinOf(colour)];
        // Looked up for the first pixel of each bin only, so colours that share a bin never split
        // between two entries.
        if (index == PalettePicture::Clear) index = NearestIndex(reduced.Palette, colour);
        reduced.Indexes[pixel] = index;
    }
    return reduced;
}

}  // namespace tallygrid::content
