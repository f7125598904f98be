#include "content/picture.h"

#include <algorithm>

namespace tallygrid::content {

Bitmap Crop(const Bitmap& source, int left, int top, int width, int height) {
    Bitmap part(width, height);
    for (int y = 0; y < height; ++y) std::copy_n(&source.At(left, top + y), width, &part.At(0, y));
    return part;
}

Bitmap CropToVisible(const Bitmap& source) {
    constexpr int FaintestVisible = 16;
    int left = source.Width;
    int top = source.Height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < source.Height; ++y) {
        for (int x = 0; x < source.Width; ++x) {
            if (source.At(x, y).A < FaintestVisible) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return left < right ? Crop(source, left, top, right - left, bottom - top) : Bitmap();
}

void Paste(Bitmap& target, const Bitmap& source, int left, int top) {
    for (int y = 0; y < source.Height; ++y) {
        std::copy_n(&source.At(0, y), source.Width, &target.At(left, top + y));
    }
}

}  // namespace tallygrid::content
