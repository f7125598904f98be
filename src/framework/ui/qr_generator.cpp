/*
 * Encodes a text with libqrencode and paints the modules as squares into a bitmap, which
 * `EncodeString` wraps in a sprite. The bitmap starts out in the light colour, so only dark
 * modules are painted and the margin needs no drawing of its own.
 */
#include "framework/ui/qr_generator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <qrencode.h>

#include "engine/graphics/sprite.h"

namespace tallygrid {
namespace {

constexpr int MarginModules = 4;
constexpr int SmallestVersionThatFits = 0;

Pixel ToPixel(Color color) {
    const auto toByte = [](float share) {
        // Without the clamp a share above 1 would wrap around in the byte: 1.2 gives 306, which
        // would be stored as 50.
        return static_cast<std::uint8_t>(std::lround(std::clamp(share, 0.f, 1.f) * 255));
    };
    return {toByte(color.R), toByte(color.G), toByte(color.B), toByte(color.A)};
}

// Column and row count modules with the margin included, so column 4 covers the pixels 80 to 99.
void FillModule(Bitmap& picture, int column, int row, Pixel pixel) {
    constexpr int Side = QRGenerator::PIXELS_PER_MODULE;
    for (int y = row * Side; y < (row + 1) * Side; ++y)
        std::fill_n(&picture.At(column * Side, y), Side, pixel);
}

}  // namespace

SpritePtr QRGenerator::EncodeString(const std::string& text, Color darkColor, Color lightColor,
                                    ErrorCorrectionLevel level) {
    return Sprite::FromBitmap("QRCode", Draw(text, darkColor, lightColor, level));
}

Bitmap QRGenerator::Draw(const std::string& text, Color darkColor, Color lightColor,
                         ErrorCorrectionLevel level) {
    // The library refuses an empty text, and a blank reads the same to a person.
    const std::string data = text.empty() ? " " : text;
    // The cast of the level relies on the enumerators standing in the same order as the library's:
    // L, M, Q, H. The pointer frees the code on every way out, exceptions included.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(static_cast<int>(data.size()), reinterpret_cast<const unsigned char*>(data.data()),
                          SmallestVersionThatFits, static_cast<QRecLevel>(level)),
        QRcode_free);
    if (!code) throw std::length_error("The text is too long for a QR code");

    // The smallest code is 21 modules wide, which gives (21 + 8) * 20 = 580 pixels a side.
    const int side = (code->width + 2 * MarginModules) * PIXELS_PER_MODULE;
    Bitmap picture(side, side, ToPixel(lightColor));
    for (int row = 0; row < code->width; ++row) {
        for (int column = 0; column < code->width; ++column) {
            // Only the lowest bit of a module's byte tells dark from light; the library uses the
            // others for its own marks, so they are masked off.
            const bool isDark = code->data[row * code->width + column] & 1;
            if (isDark) FillModule(picture, column + MarginModules, row + MarginModules, ToPixel(darkColor));
        }
    }
    return picture;
}

}  // namespace tallygrid
