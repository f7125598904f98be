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
    const SpritePtr cut = Sprite::FromEncoded("Art/Cut", png.substr(0, png.size() / 2));
    EXPECT_EQ(cut->Size(), Vec2(3, 2));
    EXPECT_THAT(log.Errors, IsEmpty());
    const Bitmap& shown = cut->RegionFor(cut->Size()).Source->Picture();
    EXPECT_EQ(Vec2(shown.Width, shown.Height), Vec2(3, 2));
    EXPECT_THAT(shown.Pixels, Each(Pixel{}));
    EXPECT_THAT(log.Errors, ElementsAre(HasSubstr("Art/Cut.png")));
}

}  // namespace
}  // namespace tallygrid
