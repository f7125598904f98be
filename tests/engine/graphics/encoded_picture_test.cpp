/*
 * An encoded picture is checked at two depths: through a sprite, which reads the size at once and
 * the pixels when a region is asked for, and through Bitmap::Decode, which takes a limit on the
 * larger side. Damaged bytes show up differently in the two. The sprite logs an error and shows
 * blank pixels of the right size, while Decode throws a std::runtime_error whose text names the
 * reason.
 */
#include <gmock/gmock.h>

#include "engine/graphics/sprite.h"
#include "support/log_capture.h"

namespace tallygrid {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(EncodedPicture, IsDecodedWhenFirstDrawnAndShowsNothingWhenDamagedPastItsHeader) {
    const Bitmap picture(3, 2, {10, 20, 30, 255});
    const std::string png = picture.EncodePng();
    const SpritePtr whole = Sprite::FromEncoded("Art/Whole", png);
    EXPECT_EQ(whole->Size(), Vec2(3, 2));
    EXPECT_EQ(whole->RegionFor(whole->Size()).Source->Picture().Pixels, picture.Pixels);

    const LogCapture log;
    // Half of the bytes still hold the PNG header, so the size can be read, but not all of the
    // pixel data.
    const SpritePtr cut = Sprite::FromEncoded("Art/Cut", png.substr(0, png.size() / 2));
    EXPECT_EQ(cut->Size(), Vec2(3, 2));
    // The damage is not noticed until RegionFor() needs the pixels, so nothing may be logged
    // before that call.
    EXPECT_THAT(log.Errors, IsEmpty());
    const Bitmap& shown = cut->RegionFor(cut->Size()).Source->Picture();
    EXPECT_EQ(Vec2(shown.Width, shown.Height), Vec2(3, 2));
    EXPECT_THAT(shown.Pixels, Each(Pixel{}));
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("Art/Cut.png")));
}

TEST(EncodedPicture, IsDecodedWithinItsLargestSideOnly) {
    const Bitmap picture(40, 30, {10, 20, 30, 255});
    // The limit is inclusive: a picture 40 wide passes at 40 and is refused at 39.
    EXPECT_EQ(Bitmap::Decode(picture.EncodePng(), 40).Pixels, picture.Pixels);

    using namespace std::string_literals;
    // A header that tells a width of 0x1000 and a height of 0x0800, and no pictures behind them.
    std::string tallPng = Bitmap(1, 1).EncodePng();
    // In a PNG the width starts at byte 16 and the height at byte 20, four bytes each with the
    // highest first. The s suffix keeps the zero bytes, where a plain literal would end at the
    // first one.
    tallPng.replace(16, 8, "\0\0\x10\0\0\0\x08\0"s);
    // A JPEG frame header gives the height before the width, so 0x0800 precedes 0x1000 here. At a
    // limit of 2048 the size is what gets refused; at 4096 the size passes and the absent picture
    // data is reported instead.
    const std::string jpeg = "\xff\xd8\xff\xe0\0\x04JF\xff\xff\xc2\0\x0b\x08\x08\0\x10\0\x01\x01\x11\0"s;
    const struct {
        std::string Bytes;
        int LargestSide;
        std::string Error;
    } refused[] = {
        {picture.EncodePng(), 39, "the picture of 40 by 30 is larger than 39 by 39"},
        {tallPng, 2048, "the picture of 4096 by 2048 is larger than 2048 by 2048"},
        {jpeg, 2048, "the picture of 4096 by 2048 is larger than 2048 by 2048"},
        {jpeg, 4096, "not a readable picture"},
        {"GIF89a", 4096, "no PNG or JPEG header"},
    };
    for (const auto& [bytes, largestSide, error] : refused) {
        try {
            Bitmap::Decode(bytes, largestSide);
            // Reached when Decode() returns normally. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << error;
        } catch (const std::runtime_error& failure) {
            EXPECT_THAT(failure.what(), HasSubstr(error));
        }
    }
}

}  // namespace
}  // namespace tallygrid
