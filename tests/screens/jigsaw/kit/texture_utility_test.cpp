/*
 * Checks the pixel operations on pictures small enough to work out by hand. The colour operations
 * run from a table, each on a single pixel; one texture then passes through expanding, flipping,
 * cropping and a PNG file, each step building on the one before. The last test cuts a piece out of
 * a picture twice the size that its mask was made for.
 */
#include "screens/jigsaw/kit/texture_utility.h"

#include <functional>

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "screens/jigsaw/kit/puzzle_element.h"
#include "support/temp_folder.h"

namespace tallygrid::TextureUtility {
namespace {

using testing::ElementsAre;

// The alphas are 0.8, 1 and 0.2 of 255. Intersecting Brown with Faint gives 0.8 * 0.2 = 0.16, or
// 41, and subtracting gives 0.8 * 0.8 = 0.64, or 163.
constexpr Pixel Brown{200, 100, 50, 204};
constexpr Pixel Solid{0, 0, 0, 255};
constexpr Pixel Faint{0, 0, 0, 51};

TEST(TextureUtility, ChangesEachPixel) {
    // 102 in each channel. Sums and quotients stop at 255 and differences at 0: for red 200 + 102
    // gives 255, for green 100 - 102 gives 0.
    constexpr Color Grey{0.4f, 0.4f, 0.4f, 1};
    // Static, so that the lambdas with an empty capture list can name it.
    static const std::vector mask{Faint};
    const std::pair<std::function<void(Pixels)>, Pixel> cases[] = {
        {Negative, {55, 155, 205, 204}},
        {Grayscale, {124, 124, 124, 204}},
        {InvertTransparency, {200, 100, 50, 51}},
        {[](Pixels p) { ChangeHSB(p, 0, 0, 0); }, Brown},
        {[](Pixels p) { ChangeHSB(p, -1.f / 3, 0, 0); }, {100, 50, 200, 204}},
        {[](Pixels p) { ChangeHSB(p, 0, -1, 1); }, {255, 255, 255, 204}},
        {[](Pixels p) { Contrast(p, 3); }, {255, 45, 0, 204}},
        {[&](Pixels p) {
             // Each channel is clamped between the two colours: red 200 comes down to 153, green
             // 100 and blue 50 come up to 102.
             ColorDiapason(p, Grey, {0.6f, 1, 1});
         },
         {153, 102, 102, 204}},
        {[&](Pixels p) { Colorize(p, Grey, BlendMode::Normal); }, {102, 102, 102, 204}},
        {[&](Pixels p) { Colorize(p, Grey, BlendMode::Additive); }, {255, 202, 152, 204}},
        {[&](Pixels p) { Colorize(p, Grey, BlendMode::Subtraction); }, {98, 0, 0, 204}},
        {[&](Pixels p) { Colorize(p, Grey, BlendMode::Multiply); }, {80, 40, 20, 204}},
        {[&](Pixels p) { Colorize(p, Grey, BlendMode::Subdivide); }, {255, 250, 125, 204}},
        {[&](Pixels p) { Colorize(p, Grey.WithAlpha(0.5f), BlendMode::MaskAlpha); }, {200, 100, 50, 102}},
        {[&](Pixels p) { MakeColorTransparent(p, Grey, 0.3f); }, Brown},
        {[&](Pixels p) { MakeColorTransparent(p, Grey, 0.4f); }, {200, 100, 50, 0}},
        {[](Pixels p) { ApplyMask(p, mask, BooleanOperation::Union); }, Brown},
        {[](Pixels p) { ApplyMask(p, mask, BooleanOperation::Intersection); }, {200, 100, 50, 41}},
        {[](Pixels p) { ApplyMask(p, mask, BooleanOperation::Subtraction); }, {200, 100, 50, 163}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The operations change the pixels in place, so each case needs a new texture.
        Bitmap texture(1, 1, Brown);
        cases[i].first(texture);
        EXPECT_EQ(texture.At(0, 0), cases[i].second) << "case " << i;
    }
}

TEST(TextureUtility, ExpandsFlipsCropsAndStoresATexture) {
    Bitmap texture = Expand(Bitmap(1, 1, Brown), 3, 2, Alignment::BottomRight);
    EXPECT_EQ(texture.At(2, 1), Brown);
    FlipVertically(texture);
    EXPECT_EQ(texture.At(2, 0), Brown);
    FlipHorizontally(texture);
    EXPECT_EQ(texture.At(0, 0), Brown);
    // The five clear pixels count too: 204 / 6 = 34.
    EXPECT_EQ(ToPixel(GetAverageColor(texture)).A, 34);
    EXPECT_THAT(AutoCropTransparency(texture).Pixels, ElementsAre(Brown));
    EXPECT_THAT(AutoCropColor(texture, Color::Black()).Pixels, ElementsAre(Brown));
    // With nothing visible to keep, the crop leaves no pixels at all.
    EXPECT_THAT(AutoCropTransparency(CreateTexture(2, 2)).Pixels, ElementsAre());

    const TempFolder folder;
    SaveAsPNG(texture, folder / "piece.png");
    EXPECT_EQ(LoadTexture(folder / "piece.png").Pixels, texture.Pixels);
    files::Replace(folder / "piece.png", "no picture");
    EXPECT_THROW(LoadTexture(folder / "piece.png"), FileError);
}

TEST(PuzzleElement, CutsALargerPictureWithItsMask) {
    // The mask has three pixels, and the rectangle covers the last two. On a picture of 6 by 2
    // each counts double, so the first two columns stay clear even though the mask is solid there.
    const PuzzleElement element(3, 1, {1, 0, 2, 1}, std::vector{Solid, Faint, Solid});
    Bitmap piece(6, 2);
    element.ApplyMask(CreatePixelArray(6, 2, Color::Black()), piece);
    EXPECT_THAT(Crop(piece, {0, 1, 6, 1}).Pixels, ElementsAre(Pixel{}, Pixel{}, Faint, Faint, Solid, Solid));
    EXPECT_THROW(element.ApplyMask(std::vector{Solid}, piece), std::invalid_argument);
}

}  // namespace
}  // namespace tallygrid::TextureUtility
