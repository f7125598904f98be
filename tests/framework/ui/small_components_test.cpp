/*
 * Tries small interface components one by one: each test builds a scene from markup, lets frames
 * or time pass or sends touches, and looks at the resulting state. Frames must run before most
 * effects can be seen, since the components work as the scene advances.
 */
#include "engine/scene/scene.h"
#include "engine/widgets/toggle.h"
#include "framework/editing/mul_mat_particle.h"
#include "framework/ui/item_long_tap_loop_do_task.h"
#include "framework/ui/text_pro.h"
#include "framework/ui/ui_grey.h"
#include "framework/util/transform_extension_methods.h"
#include "support/framework_fixture.h"

namespace tallygrid {
namespace {

using SmallComponents = FrameworkFixture;

TEST_F(SmallComponents, ADisabledButtonGreysItsActiveGraphics) {
    SceneObject& button = Build(R"(<Button><Text id="Label"/><Image id="Hidden" active="false"/></Button>)");
    const auto isGrey = [](ObjectOf object) { return UIGrey::IsGrey(object->Require<Graphic>()); };
    UIGrey::SetBtnDisableGrey(button.Require<Button>(), false);
    EXPECT_FALSE(button.Require<Button>().IsInteractable());
    EXPECT_TRUE(isGrey(button) && isGrey(button.Find("Label")));
    // Greying covers the button and the graphics below it, but passes over inactive objects.
    EXPECT_FALSE(isGrey(button.Find("Hidden")));

    UIGrey::SetBtnDisableGrey(button.Require<Button>(), true);
    EXPECT_FALSE(isGrey(button.Find("Label")));
}

TEST_F(SmallComponents, TheGreyTesterFlipsItsGraphic) {
    const SceneObject& image = Build("<Image><TestUIGrey/></Image>");
    RunFrames(3);
    // The tester's toggle is not below the image, so it is looked up under the last root of the
    // scene.
    Tap(TransformExtensionMethods::FindInAllChildFuzzy(scene::Roots().back(), "Toggle"));
    RunFrames();
    EXPECT_TRUE(UIGrey::IsGrey(image.Require<Graphic>()));
}

TEST_F(SmallComponents, AToggleSetFollowsItsToggle) {
    SceneObject& toggle =
        Build(R"(<Toggle><YToggleSet/><Object id="onNode"/><Object id="offNode"/></Toggle>)");
    EXPECT_TRUE(toggle.Find("onNode")->IsActive());
    Tap(toggle);
    EXPECT_TRUE(toggle.Find("onNode")->IsActive());
    EXPECT_FALSE(toggle.Find("offNode")->IsActive());
}

TEST_F(SmallComponents, ALongPressRepeatsAfterItsDelayAndUntilItsRelease) {
    SceneObject& item = Build("<Image><ItemLongTapLoopDoTask/></Image>");
    int repeats = 0;
    item.Require<ItemLongTapLoopDoTask>().OnRepeat.Connect(item, [&] { ++repeats; });
    Down(item.ScreenPosition());
    // Still within the delay, so nothing has been repeated.
    RunFor(0.9f);
    EXPECT_EQ(repeats, 0);
    RunFor(0.45f);
    Up();
    RunFor(1);
    // Both repeats fall between 0.9 and 1.35 seconds of holding. The further second after the
    // release adds none.
    EXPECT_EQ(repeats, 2);
}

TEST_F(SmallComponents, ObjectsTurnAndMoveSteadily) {
    const SceneObject& turning = Build(R"(<Object><Rotate eulerAngle="90"/></Object>)");
    const SceneObject& moving = Build(R"(<Object rotation="90"><Move speed="10 0"/></Object>)");
    // Thirty frames make half a second: 90 degrees a second turns by 45, and a speed of 10 moves
    // by 5. The quarter turn of the moving object points its own x axis along y, hence (0, 5).
    RunFrames(30);
    EXPECT_NEAR(turning.Rotation(), 45, 0.01);
    EXPECT_NEAR(Length(moving.WorldPosition() - Vec2(0, 5)), 0, 0.01);
}

TEST_F(SmallComponents, VerticalTextRunsDownwardAndThenLeftward) {
    const SceneObject& text =
        Build(R"(<TextPro size="400" fontSize="40" lineHeight="1.5" vertical="true" text="一二&#10;三"/>)");
    const std::vector<PlacedGlyph>& glyphs = text.Require<TextPro>().Layout().Glyphs;
    ASSERT_EQ(glyphs.size(), 3u);
    // The box is 400 wide around its centre, so its right edge is at 200. The middle of the first
    // column lies half a glyph, 20, inside it.
    EXPECT_NEAR(glyphs[0].Pen.x + glyphs[0].Advance / 2, 180, 0.01);
    // One step down is the font size times the line height, 40 * 1.5 = 60.
    EXPECT_EQ(glyphs[1].Pen - glyphs[0].Pen, Vec2(0, -60));
    // The line break in the text begins a new column, 60 to the left and level with the first
    // glyph.
    EXPECT_EQ(glyphs[2].Pen - glyphs[0].Pen, Vec2(-60, 0));
}

TEST_F(SmallComponents, ParticleMaterialsAreHandedOnAtEachChange) {
    const SceneObject& sparks = Build(R"(<Object><MulMatParticle mats="glow trail"/></Object>)");
    EXPECT_THAT(sparks.Require<ParticleRenderer>().Materials, testing::ElementsAre("glow", "trail"));
    sparks.Require<MulMatParticle>().SetMats({"smoke"});
    // The new list replaces the old one and is handed on at once, without a frame in between.
    EXPECT_THAT(sparks.Require<ParticleRenderer>().Materials, testing::ElementsAre("smoke"));
}

}  // namespace
}  // namespace tallygrid
