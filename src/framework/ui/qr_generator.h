#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/color.h"
#include "engine/graphics/bitmap.h"

namespace tallygrid {

// Draws QR codes, with the light margin of four modules that scanners need. A text that is too long for one
// throws std::length_error.
class QRGenerator {
public:
    enum class ErrorCorrectionLevel { L, M, Q, H };

    static constexpr int PIXELS_PER_MODULE = 20;

    static SpritePtr EncodeString(const std::string& text, Color darkColor = Color::Black(),
                                  Color lightColor = Color::White(),
                                  ErrorCorrectionLevel level = ErrorCorrectionLevel::L);

    static Bitmap Draw(const std::string& text, Color darkColor, Color lightColor,
                       ErrorCorrectionLevel level);
};

}  // namespace tallygrid
