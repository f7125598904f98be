/*
 * Draws the same address at the lowest and the highest error correction and has a scanner read
 * both back.
 */
#include "framework/ui/qr_generator.h"

#include <gmock/gmock.h>

#include "support/qr_scanner.h"

namespace tallygrid {
namespace {

TEST(QRGenerator, AScannerReadsTheTextBack) {
    using enum QRGenerator::ErrorCorrectionLevel;
    const std::string text = "https://example.invalid/get?id=7";
    const Bitmap low = QRGenerator::Draw(text, Color::Black(), Color::White(), L);
    const Bitmap high = QRGenerator::Draw(text, Color::FromBytes(0, 0, 128), Color::White(), H);
    EXPECT_EQ(ScanQRCode(low), text);
    EXPECT_EQ(ScanQRCode(high), text);
    // More correction data needs more modules, so the picture grows.
    EXPECT_GT(high.Width, low.Width);
    // Even the largest QR code holds fewer than 3,000 bytes.
    EXPECT_THROW(QRGenerator::EncodeString(std::string(4000, 'x')), std::length_error);
}

}  // namespace
}  // namespace tallygrid
