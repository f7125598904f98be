/*
 * Draws small scenes and checks pixels, batches, damaged regions and line breaks. Scenes are
 * recorded into a draw list, which is either rasterized to a bitmap or compared with an earlier
 * copy of itself. The screen is 108 by 192 pixels, a tenth of the reference size, so expected
 * positions can be worked out by hand. Text layout is tested partly without a scene, by collecting
 * the placed glyphs line by line.
 */
#include <gmock/gmock.h>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/platform/utf8.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "support/scene_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

// Ten reference pixels to a pixel; the middle is at (54, 96).
class Drawing : public SceneFixture {
protected:
    Drawing() {
        screen::SetPixelSize({108, 192});
        WriteAsset("Flag.svg", R"(<svg width="20" height="20"><rect width="20" height="10" fill="#f00"/>
                                  <rect y="10" width="20" height="10" fill="#00f"/></svg>)");
    }

    // The damage of the scene after `change` against the frame before it, which is then drawn over.
    std::vector<Rect> DamageOf(const std::function<void()>& change) {
        Frame.Record();
        Frame.Record();
        // A copy is needed because the next Record writes into Frame again.
        const DrawList shown = Frame;
        change();
        // Lets a frame pass so that the change takes effect before it is recorded.
        RunFrames(1);
        Frame.Record();
        return Frame.Damage(shown);
    }

    Bitmap Shoot() {
        Frame.Record();
        return Frame.Rasterize();
    }

    DrawList Frame;
};

std::vector<std::string> Lines(std::string_view text, float width) {
    std::vector<std::string> lines;
    for (const PlacedGlyph& glyph : TextLayout(text, {.Size = 100}, {Vec2(0), {width, 1000}}).Glyphs) {
        // Relies on glyphs arriving in line order, since a smaller number would cut off lines
        // already collected. A skipped number leaves an empty line, which is how blank lines show
        // up.
        lines.resize(glyph.Line + 1);
        utf8::Append(lines.back(), glyph.Character);
    }
    return lines;
}

TEST_F(Drawing, ShowsEachKindOfImageWhereItBelongs) {
    struct Case {
        const char* Content;
        int X, Y;
        Pixel Expected;
    };
    // An image is 100 units by default, so it covers pixels 49 to 59 across and 91 to 101 down.
    // The flag is red above 96 and blue below, and a quarter turn brings the red to the left. With
    // keepAspect the square flag stays 10 pixels wide inside a box of 40. The half-drawn line runs
    // from 14 to 54.
    const Case cases[] = {
        {"<Image sprite='Flag'/>", 54, 91, Red},
        {"<Image sprite='Flag'/>", 58, 100, Blue},
        {"<Image sprite='Flag'/>", 59, 100, Black},
        {"<Image sprite='Flag' rotation='90'/>", 51, 96, Red},
        {"<Image sprite='Flag' size='400 100' keepAspect='true'/>", 40, 93, Black},
        {"<Image/>", 54, 96, Black},
        {"<Image color='#ff0000' size='1000' radius='300'/>", 5, 47, Black},
        {"<Image color='#ff0000' size='1000' radius='300'/>", 54, 46, Red},
        {"<Image color='#ff0000' size='1000' radius='300' border='50'/>", 54, 96, Black},
        {"<Object><CanvasGroup opacity='0.5'/><Image color='#ff0000'/></Object>", 54, 96, {128, 0, 0, 255}},
        {"<Object><Mask/><Image color='#ff0000' size='900'/></Object>", 60, 96, Black},
        {"<Image color='#0000ff'><Canvas order='1'/></Image><Image color='#ff0000'/>", 54, 96, Blue},
        {"<Line points='-400 0 400 0' width='60' color='#ff0000' ratio='0.5'/>", 50, 96, Red},
        {"<Line points='-400 0 400 0' width='60' color='#ff0000' ratio='0.5'/>", 58, 96, Black},
    };
    for (const Case& test : cases) {
        SceneObject& root = Build(fmt::format("<Object>{}</Object>", test.Content));
        EXPECT_EQ(Shoot().At(test.X, test.Y), test.Expected) << test.Content;
        // Removes the scene so that it cannot show behind the next case.
        root.Destroy();
    }
}

TEST_F(Drawing, GreysASprite) {
    Build("<Image sprite='Flag'/>").Require<Image>().SetGrey(true);
    // The pixel lies in the red half. Grey keeps the brightness, and pure red counts for about
    // three tenths of 255.
    EXPECT_EQ(Shoot().At(54, 93), (Pixel{76, 76, 76, 255}));
}

TEST_F(Drawing, BatchesShapesDrawingsAndTextAndAsksForAFrameOnlyOnChange) {
    SceneObject& root = Build(R"(
        <Object>
          <Repeat count="50"><Image color="#ffffff" radius="20"/><Image sprite="Flag"/><Text text="1 一"/></Repeat>
          <Image id="Hidden" active="false"/>
        </Object>)");
    Shoot();
    // Shapes, drawings and glyphs must be able to share one batch even when they alternate 50
    // times.
    EXPECT_EQ(Frame.Batches.size(), 1u);

    scene::TakeRedrawRequest();
    // Neither writing the value a property already has nor changing an inactive object alters the
    // picture, so no frame may be requested.
    root.SetScale(1);
    root.Find("Hidden")->SetScale(2);
    RunFrames(3);
    EXPECT_FALSE(scene::TakeRedrawRequest());
    root.Find("Text")->Require<Text>().SetText("2");
    EXPECT_TRUE(scene::TakeRedrawRequest());
}

TEST_F(Drawing, FindsTheFewRegionsInWhichAFrameChanged) {
    SceneObject& root = Build(R"(
        <Object>
          <Image id="Top" at="-400 800" size="100" color="#ff0000"/>
          <Image id="Middle" size="100" color="#ff0000"/>
          <Image id="Bottom" at="400 -800" size="100" color="#ff0000"/>
          <Image id="Cover" size="1080 1920" color="#0000ff" active="false"/>
        </Object>)");
    const auto image = [&](const char* id) -> Image& { return root.Find(id)->Require<Image>(); };
    // Each 10 pixels wide, and a pixel more on each side.
    const Rect top{{8, 10}, {20, 22}}, middle{{48, 90}, {60, 102}}, bottom{{88, 170}, {100, 182}};
    const Rect window{Vec2(0), {108, 192}};

    // The checks build on each other: each change starts from the state the one before it left, as
    // when Middle is hidden and then shown.
    EXPECT_THAT(DamageOf([] {}), IsEmpty());
    EXPECT_THAT(DamageOf([&] { image("Top").SetAlpha(0.5f); }), ElementsAre(top));
    EXPECT_THAT(DamageOf([&] { root.Find("Middle")->SetActive(false); }), ElementsAre(middle));
    EXPECT_THAT(DamageOf([&] { root.Find("Middle")->SetActive(true); }), ElementsAre(middle));
    EXPECT_THAT(DamageOf([&] {
                    image("Top").SetAlpha(1);
                    image("Bottom").SetAlpha(0.5f);
                }),
                ElementsAre(top, bottom));
    // The extra pixel is cut off at the window's edge.
    EXPECT_THAT(DamageOf([&] { root.Find("Cover")->SetActive(true); }), ElementsAre(window));
    EXPECT_THAT(DamageOf([] { screen::SetPixelSize({54, 96}); }), ElementsAre(Rect{Vec2(0), {54, 96}}));
}

TEST_F(Drawing, CountsAWriteToATextureUnderADrawingAsAChange) {
    Build("<Image sprite='Flag'/>");
    Shoot();
    Texture& page = *Frame.Batches.back().Source;
    // The page is shared with the tests that follow, which must find it as it was.
    const Bitmap kept = page.Picture();
    // This patch of the page lies outside what the flag is drawn from, so the write must not count
    // as damage.
    EXPECT_THAT(DamageOf([&] { page.Write(1000, 1000, Bitmap(4, 4, Blue)); }), IsEmpty());
    const std::vector<Rect> damage = DamageOf([&] { page.Write(0, 0, Bitmap(64, 64, Blue)); });
    // Restores the page before the ASSERT, because a failing ASSERT leaves the test at once.
    page.Write(0, 0, kept);
    ASSERT_THAT(damage, SizeIs(1));
    EXPECT_LT(damage[0].Width(), 20);
}

TEST_F(Drawing, BreaksLinesAsEachScriptDoes) {
    EXPECT_THAT(Lines("one two three", 420), ElementsAre("one two", "three"));
    // A carriage return with a line feed is one break, and an empty line is kept.
    EXPECT_THAT(Lines("a\r\nb\n\nc", 420), ElementsAre("a", "b", "", "c"));
    // Colour tags take no room and vanish, while an unknown tag is shown as plain text.
    EXPECT_THAT(Lines("<color=#ff0000>1</color> <b>", 900), ElementsAre("1 <b>"));
}

// An ideograph is 100 wide.
TEST_F(Drawing, BreaksChineseAtAPauseFirstAndNeverBeforeClosingPunctuation) {
    // With 420 there is room for four ideographs. 填满方格 would fit, but the comma may not begin a
    // line, so 格 moves down with it. The next line then ends at that pause although more would
    // fit. In the last case no break is allowed before the full stops, so the line runs past its
    // width.
    const struct {
        const char* Text;
        float Width;
        std::vector<std::string> Expected;
    } cases[] = {
        {"填满方格，揭開圖畫", 420, {"填满方", "格，", "揭開圖畫"}},
        {"这个 1 该涂哪里？上方的数字对应每一直行。",
         720,
         {"这个 1", "该涂哪里？", "上方的数字对应", "每一直行。"}},
        {"涂满四格。滑动手指把它们涂上吧。", 1120, {"涂满四格。", "滑动手指把它们涂上吧。"}},
        // A pause so early would leave the line nearly empty.
        {"好，一二三四五六七八", 620, {"好，一二三四", "五六七八"}},
        {"一二三四五六。", 620, {"一二三四五", "六。"}},
        {"一。。。。", 250, {"一。。。。"}},
    };
    for (const auto& test : cases) EXPECT_EQ(Lines(test.Text, test.Width), test.Expected) << test.Text;
}

TEST_F(Drawing, ShrinksATextToFitAndSaysWhenItCannot) {
    Text& text = Build("<Text size='300 60' fontSize='50' text='Congratulations'/>").Require<Text>();
    EXPECT_LT(text.Layout().Size, 50);
    EXPECT_EQ(text.Layout().Glyphs.back().Line, 0);
    EXPECT_FALSE(text.Overflows());
    text.SetText("Congratulations on a sentence that is much too long for this box");
    // Shrinking has a limit, and a text that is still too large there is reported.
    EXPECT_TRUE(text.Overflows());
}

}  // namespace
}  // namespace tallygrid
