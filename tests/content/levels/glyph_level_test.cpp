/*
 * Checks two steps from a glyph's picture to a level: shrinking it to a few cells of unmixed
 * colour, and changing the resulting grid until it can be solved line by line.
 */
#include <gmock/gmock.h>

#include "content/grid_of.h"
#include "content/levels/line_solver.h"
#include "content/levels/pixel_art.h"
#include "content/levels/two_tone.h"
#include "content/picture.h"

namespace tallygrid::content {
namespace {

constexpr Pixel Yellow{255, 200, 0, 255};
constexpr Pixel Black{0, 0, 0, 255};

TEST(GlyphLevel, AnEyeSplitAmongFourCellsKeepsOneAndNoColourIsBlended) {
    Bitmap face(100, 60, Yellow);
    // Ten cells across make each 10 pixels wide, so the eye from 26 to 33 crosses the border at 30
    // both ways and covers 16 pixels in each of four cells.
    Paste(face, Bitmap(8, 8, Black), 26, 26);
    const Bitmap art = ToPixelArt(ReduceColours(face), 10).ToBitmap();

    EXPECT_EQ(std::ranges::count(art.Pixels, Black), 1);
    EXPECT_EQ(std::ranges::count(art.Pixels, Yellow), 59);
    // The face fills 6 of 10 rows and is centred, so its rows move down by 2.
    EXPECT_EQ(art.At(3, 5), Black);
    EXPECT_EQ(art.At(0, 1).A, 0);
}

TEST(GlyphLevel, AnAmbiguousGridIsMendedByOneCell) {
    // The two single cells at the top left can swap columns without changing any clue.
    const Grid ambiguous = GridOf("TUUUUoUTUUUoUUUUUoTTTTToTTTTT");
    PalettePicture art{5, 5, {Black}};
    for (int cell = 0; cell < 25; ++cell) {
        art.Indexes.push_back(ambiguous.Filled(cell % 5, cell / 5) ? 0 : PalettePicture::Clear);
    }
    const std::optional<Grid> mended = ToSolvableGrid(art);

    ASSERT_TRUE(mended);
    EXPECT_TRUE(SolveByLines(*mended).Solved());
    EXPECT_EQ(mended->FilledCount(), ambiguous.FilledCount() - 1);
}

}  // namespace
}  // namespace tallygrid::content
