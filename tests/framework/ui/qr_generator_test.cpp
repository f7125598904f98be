#include "framework/ui/qr_generator.h"

#include <gmock/gmock.h>
#include <zbar.h>

namespace tallygrid {
namespace {

std::string Scan(const Bitmap& picture) {
    std::vector<std::uint8_t> grey;
    for (const Pixel& pixel : picture.Pixels) grey.push_back(pixel.G);
    zbar::Image image(picture.Width, picture.Height, "Y800", grey.data(), grey.size());
    zbar::ImageScanner scanner;
    return scanner.scan(image) == 1 ? image.symbol_begin()->get_data() : "(unreadable)";
}

TEST(QRGenerator, AScannerReadsTheTextBack) {
    using enum QRGenerator::ErrorCorrectionLevel;
    const std::string text = "https://example.invalid/get?id=7";
    const Bitmap low = QRGenerator::Draw(text, Color::Black(), Color::White(), L);
    const Bitmap high = QRGenerator::Draw(text, Color::FromBytes(0, 0, 128), Color::White(), H);
    EXPECT_EQ(Scan(low), text);
    EXPECT_EQ(Scan(high), text);
    EXPECT_GT(high.Width, low.Width);
    EXPECT_THROW(QRGenerator::EncodeString(std::string(4000, 'x')), std::length_error);
}

}  // namespace
}  // namespace tallygrid
