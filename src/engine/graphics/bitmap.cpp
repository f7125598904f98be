/*
 * Converts pictures between encoded bytes and rows of RGBA pixels through SDL. Decoding wraps the
 * bytes in a read-only stream, loads a surface from it and copies that surface into a bitmap;
 * encoding lends the bitmap's pixels to a surface and collects the output in a string. The size
 * checks read only the header bytes, so they can refuse a picture before any pixels are allocated.
 */
#include "engine/graphics/bitmap.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL_image.h>
#include <fmt/core.h>

namespace tallygrid {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface, and turns SDL's null result into an exception that carries its
// message.
Surface Checked(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(std::string("not a readable picture: ") + SDL_GetError());
    return {surface, SDL_FreeSurface};
}

Bitmap FromSurface(const Surface& source) {
    // RGBA32 names the byte order in memory on every platform, which is the order of Pixel's
    // fields, so whole rows can be copied.
    const Surface rgba = Checked(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.Height; ++y) {
        // A surface's rows may be padded, so the step from row to row is the pitch and not the
        // width times four.
        const char* row = static_cast<const char*>(rgba->pixels) + y * rgba->pitch;
        std::memcpy(static_cast<void*>(&bitmap.At(0, y)), row, bitmap.Width * sizeof(Pixel));
    }
    return bitmap;
}

// The stream only points at the bytes, which must outlive it.
SDL_RWops* Reader(std::string_view bytes) {
    if (bytes.empty()) throw std::runtime_error("not a readable picture: it is empty");
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// A stream that appends to `bytes`.
SDL_RWops* Writer(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    stream->hidden.unknown.data1 = &bytes;
    // The stream can only be appended to, so a seek reports failure.
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of objects written, not of bytes.
        return count;
    };
    stream->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

// The caller must have checked that the range lies within the bytes. The cast to unsigned keeps a
// byte above 0x7f from spreading its sign: 0x01 0x90 gives 400.
std::uint32_t BigEndian(std::string_view bytes, size_t at, size_t length) {
    std::uint32_t value = 0;
    for (size_t i = at; i < at + length; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> PngHeaderSize(std::string_view bytes) {
    using namespace std::string_view_literals;
    // The signature, and the length and the name of the first chunk.
    constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
    // The signature takes 16 bytes, and the width and height 4 each, so at least 24 are needed.
    if (bytes.size() < Signature.size() + 8 || !bytes.starts_with(Signature)) return std::nullopt;
    return std::pair{BigEndian(bytes, Signature.size(), 4), BigEndian(bytes, Signature.size() + 4, 4)};
}

// From the first frame header among the segments that lead up to it.
std::optional<std::pair<std::uint32_t, std::uint32_t>> JpegHeaderSize(std::string_view bytes) {
    if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
    size_t at = 2;
    // Four bytes cover the marker and the segment's length, which are both read below.
    while (at + 4 <= bytes.size() && bytes[at] == '\xff') {
        const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
        // A marker may be preceded by extra 0xff bytes, which are skipped one at a time.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        // The three exceptions lie within the range of the frame headers but are other kinds of
        // segment.
        const bool isFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (isFrame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            // The height is stored before the width, so the two are read in reverse.
            return std::pair{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20.
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

}  // namespace

// The cast comes before the product, so that it is worked out in size_t and not in int.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : Width(width), Height(height), Pixels(static_cast<size_t>(width) * height, fill) {}

Bitmap Bitmap::Decode(std::string_view bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> reader(Reader(bytes), SDL_RWclose);
    // Whatever is not a JPEG goes to the PNG loader, which fails on any other format.
    return FromSurface(
        Checked(IMG_isJPG(reader.get()) ? IMG_LoadJPG_RW(reader.get()) : IMG_LoadPNG_RW(reader.get())));
}

Bitmap Bitmap::Decode(std::string_view bytes, int largestSide) {
    auto size = PngHeaderSize(bytes);
    if (!size) size = JpegHeaderSize(bytes);
    if (!size) throw std::runtime_error("not a readable picture: no PNG or JPEG header");
    const auto [width, height] = *size;
    // Compared without a sign, a header's side beyond the range of int still counts as too large.
    const auto largest = static_cast<std::uint32_t>(largestSide);
    if (width > largest || height > largest) {
        throw std::runtime_error(
            fmt::format("the picture of {} by {} is larger than {} by {}", width, height, largest, largest));
    }
    return Decode(bytes);
}

std::optional<std::pair<int, int>> Bitmap::PngSize(std::string_view bytes) {
    const auto size = PngHeaderSize(bytes);
    constexpr std::uint32_t LargestSide = 8192;
    if (!size) return std::nullopt;
    const auto [width, height] = *size;
    // The limit also keeps both sides within int for the casts below.
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide) return std::nullopt;
    return std::pair{static_cast<int>(width), static_cast<int>(height)};
}

Bitmap Bitmap::FromSvg(std::string_view text, int width, int height) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> reader(Reader(text), SDL_RWclose);
    return FromSurface(Checked(IMG_LoadSizedSVG_RW(reader.get(), width, height)));
}

Bitmap Bitmap::Greyed() const {
    Bitmap grey = *this;
    for (Pixel& pixel : grey.Pixels) {
        // The sum is complete before any channel is overwritten. The weights add up to 1000, so
        // white stays 255 and pure red becomes 76; alpha is kept.
        pixel.R = pixel.G = pixel.B = (299 * pixel.R + 587 * pixel.G + 114 * pixel.B) / 1000;
    }
    return grey;
}

std::string Bitmap::EncodePng() const {
    // The surface borrows the pixels without copying them, and saving only reads them, hence the
    // const_cast.
    const Surface surface = Checked(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(Pixels.data()), Width, Height, 32, Width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
    std::string bytes;
    // The final 1 has the stream closed by the call, which frees it.
    if (IMG_SavePNG_RW(surface.get(), Writer(bytes), 1) != 0) {
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    }
    return bytes;
}

}  // namespace tallygrid
