#pragma once

#include <string>
#include <vector>

#include <zbar.h>

#include "engine/graphics/bitmap.h"

namespace tallygrid {

// The text of the one code in the picture, as an independent reader sees it.
inline std::string ScanQRCode(const Bitmap& picture) {
    std::vector<std::uint8_t> grey;
    for (const Pixel& pixel : picture.Pixels) grey.push_back(pixel.G);
    zbar::Image image(picture.Width, picture.Height, "Y800", grey.data(), grey.size());
    zbar::ImageScanner scanner;
    return scanner.scan(image) == 1 ? image.symbol_begin()->get_data() : "(unreadable)";
}

}  // namespace tallygrid
