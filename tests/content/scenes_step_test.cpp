/*
 * Checks the jigsaw and activity pictures from two sides. The shipped pieces are put back together
 * and compared with their background pictures, which needs the built assets. The other tests draw
 * tiny scenes in temporary folders and look at single pixels or at the complaint the step returns.
 */
#include "content/scenes_step.h"

#include <cmath>

#include <fmt/format.h>

#include "content/picture.h"
#include "content/source_lines.h"
#include "content/step_fixture.h"
#include "engine/platform/device.h"

namespace tallygrid::content {
namespace {

constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};

void WriteBackdropAndFlag(StepFixture& step) {
    step.Write("scenes/test.svg",
               R"(<svg width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>)");
    step.Write("scenes/figures/flag.svg",
               R"(<svg width="4" height="2"><rect width="2" height="2" fill="#f00"/></svg>)");
}

// Lays the opaque pixels of a shipped jigsaw's pieces where the board puts them.
Bitmap Assemble(int jigsaw) {
    const std::string atlas = device::AssetsFolder() / fmt::format("JigsawAtlas/_Atlas{}", jigsaw);
    const Bitmap sheet = Bitmap::Decode(ReadFile(atlas + ".png"));
    const std::vector<SourceLine> lines = ReadLines(atlas + ".atlas");
    EXPECT_EQ(lines.size(), 1u + 105);
    Bitmap board(1024, 1024);
    for (int index = 0; index < 105; ++index) {
        const std::vector<std::string> words = lines.at(1 + index).Words();
        const Bitmap piece = Crop(sheet, std::stoi(words[1]), std::stoi(words[2]), 119, 100);
        // Columns alternate between 10 and 9 pieces, so 19 pieces fill two columns. Piece 10 is
        // the first of a short column, and the 105 pieces make 11 columns.
        const bool shortColumn = index % 19 >= 10;
        // Columns are 1500/17, about 88.2, pixels apart while a piece is 119 wide, so neighbours'
        // boxes overlap. Rounding the whole product keeps the error from adding up: piece 10
        // starts at 12+88=100.
        const int left = 12 + static_cast<int>(std::lround((index / 19 * 2 + shortColumn) * 1500.0 / 17));
        // Rows count upwards from the bottom, and short columns sit half a piece higher. Piece 0
        // has its top at 912, piece 10 at 862.
        const int top = 1012 - 100 * (index % 19 % 10 + 1) - 50 * shortColumn;
        for (int y = 0; y < piece.Height; ++y) {
            for (int x = 0; x < piece.Width; ++x) {
                // Copying transparent or half-transparent pixels would overwrite a neighbour in
                // the overlap.
                if (piece.At(x, y).A == 255) board.At(left + x, top + y) = piece.At(x, y);
            }
        }
    }
    return board;
}

TEST(ScenesStep, TheShippedPiecesMakeTheirPicturesWithoutASeam) {
    for (int jigsaw = 1; jigsaw <= 6; ++jigsaw) {
        const std::string file = fmt::format("JigsawBackGround/TxtJigsawBackGround{}.png", jigsaw);
        const Bitmap picture = Bitmap::Decode(ReadFile(device::AssetsFolder() / file));
        // Short columns cover heights 62 to 962, so this cut leaves out the uneven border where no
        // piece lies.
        const auto withinJaggedRim = [](const Bitmap& whole) { return Crop(whole, 42, 62, 940, 900).Pixels; };
        EXPECT_TRUE(withinJaggedRim(Assemble(jigsaw)) == withinJaggedRim(picture)) << file;
    }
}

TEST(ScenesStep, FiguresAreScaledCentredMirroredAndCutAtTheEdge) {
    StepFixture step(BuildScenes);
    WriteBackdropAndFlag(step);
    step.Write("scenes/test.txt", "activity 3\nflag 40 100,100 1030,1020\nflag 40 mirrored 0,0");
    ASSERT_EQ(step.Run(), "");

    const Bitmap picture = Bitmap::Decode(step.Asset("ActivityPicture/Picture3.png"));
    // At width 40 the flag is 20 high and covers 80 to 120 by 90 to 110, with red on the left
    // half.
    EXPECT_EQ(picture.At(81, 91), Red);
    EXPECT_EQ(picture.At(78, 91), White);
    EXPECT_EQ(picture.At(102, 100), White);
    EXPECT_EQ(picture.At(1023, 1023), Red);
    // Centred on the corner, the flag shows its right half here, which is red because it is
    // mirrored.
    EXPECT_EQ(picture.At(10, 0), Red);
}

TEST(ScenesStep, PointsAtEachMistake) {
    // In the last case the flag fills the middle of the lowest left piece, so the complaint is
    // about the next piece up, 100 pixels higher.
    const std::pair<const char*, const char*> cases[] = {
        {"poster 1", "test.txt:1: expected \"jigsaw\", \"activity\" or \"map\""},
        {"activity 1\nkite 40 1,1", "test.txt:2: "},
        {"activity 1\nU+10FFF0 40 1,1", "test.txt:2: the emoji font has no glyph"},
        {"activity 1\nflag 40 1", "test.txt:2: \"1\" is not a centre"},
        {"jigsaw 1\nflag 40 71,962", "too plain around 71,862 "},
    };
    for (const auto& [source, complaint] : cases) {
        StepFixture step(BuildScenes);
        WriteBackdropAndFlag(step);
        step.Write("scenes/test.txt", source);
        EXPECT_THAT(step.Run(), testing::HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace tallygrid::content
