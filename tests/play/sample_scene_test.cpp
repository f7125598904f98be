#include "engine/graphics/bitmap.h"
#include "engine/platform/files.h"
#include "play/play_fixture.h"

namespace tallygrid {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Pixel Paper{0xfb, 0xf6, 0xec, 255};
constexpr Pixel Card{255, 255, 255, 255};
constexpr Pixel Ink{0x27, 0x30, 0x4f, 255};

int Distance(Pixel a, Pixel b) {
    return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B)});
}

// A card, buttons, a list and texts in both scripts, laid over the game as `drive --show` lays it.
class SampleScene : public PlayFixture {
protected:
    SampleScene() {
        Options.Shown = FIXTURES_FOLDER "/SampleScene.xml";
        Launch();
    }

    Rect PlaceOf(std::string_view path) { return Game().Find(path).Place; }
};

TEST_F(SampleScene, EdgesAndGlyphsAreSharpAtTheWindowsResolution) {
    Shot("sample_scene");
    const Bitmap frame = Bitmap::Decode(Game().Shot().EncodePng());

    // A card's side goes from the paper to its face within one pixel.
    const Rect face = PlaceOf("Card/Face");
    const int middle = static_cast<int>(face.Center().y);
    const int left = static_cast<int>(std::round(face.Min.x));
    EXPECT_EQ(frame.At(left + 1, middle), Card);
    EXPECT_GT(Distance(frame.At(left - 1, middle), Card), 4);

    // Glyphs drawn at their size on screen have solid strokes and narrow edges; magnified ones are mostly
    // edge.
    const Rect heading = PlaceOf("SampleScene/Heading");
    int solid = 0, edge = 0;
    for (int y = static_cast<int>(heading.Min.y); y < static_cast<int>(heading.Max.y); ++y) {
        for (int x = static_cast<int>(heading.Min.x); x < static_cast<int>(heading.Max.x); ++x) {
            const Pixel pixel = frame.At(x, y);
            if (Distance(pixel, Ink) <= 24) {
                ++solid;
            } else if (Distance(pixel, Paper) > 24) {
                ++edge;
            }
        }
    }
    EXPECT_GT(solid, 0);
    EXPECT_LT(edge, solid);
}

TEST_F(SampleScene, ItsButtonsTakeTapsAndItsListScrolls) {
    Tap("Card/BtnPlay");
    Tap("Card/BtnLater");
    EXPECT_FALSE(IsShown("List/Content/Row7"));
    const Vec2 list = CenterOf("SampleScene/List");
    Game().Wheel(list, -5);
    Wait(1);
    EXPECT_TRUE(IsShown("List/Content/Row7"));
    ExpectTextsFit();
}

TEST_F(SampleScene, ADamagedTemplateIsNamedWithItsLine) {
    const std::filesystem::path file = DataFolder.Path() / "Broken.xml";
    files::Replace(file, "<Object>\n  <Image colour=\"ink\"/>\n</Object>");
    Options.Shown = file;
    EXPECT_THAT([&] { Launch(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("Broken.xml:2: Image has no")));
}

}  // namespace
}  // namespace tallygrid
