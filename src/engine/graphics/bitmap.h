#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallygrid {

// Red, green, blue and straight alpha.
struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Pixel&) const = default;
};

// A picture in memory, its first row on top. The decoders throw std::runtime_error on damaged data.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    // Reads a PNG or JPEG picture.
    static Bitmap Decode(std::string_view bytes);
    // Reads a PNG or JPEG picture whose header shows it no longer than `largestSide` either way, so that a
    // small file cannot unfold into a great picture. Throws without decoding for any other.
    static Bitmap Decode(std::string_view bytes, int largestSide);
    // The width and height in the header of a PNG picture, without reading the rest.
    static std::optional<std::pair<int, int>> PngSize(std::string_view bytes);
    // Draws an SVG picture to fit `width` by `height`, or at its own size when both are 0.
    static Bitmap FromSvg(std::string_view text, int width = 0, int height = 0);

    std::string EncodePng() const;
    Bitmap Greyed() const;

    Pixel& At(int x, int y) { return Pixels[y * Width + x]; }
    const Pixel& At(int x, int y) const { return Pixels[y * Width + x]; }
};

}  // namespace tallygrid
