/*
 * Checks how the fit sizes the game area on displays of different shapes, covers what is left with
 * edges and keeps the layout clear of cut-outs. BuildFit makes a small scene with the named parts
 * and runs frames; a test then changes the pixel size or the safe area and measures those parts.
 */
#include "screens/fit/screen_fit.h"

#include <gmock/gmock.h>

#include "engine/scene/screen.h"
#include "engine/templates/component_registry.h"
#include "screens/fit/full_screen.h"
#include "support/scene_fixture.h"

namespace tallygrid {
namespace {

MATCHER_P(IsAbout, wanted, "") {
    *result_listener << "is " << arg.x << " " << arg.y;
    // Scaled sizes carry rounding errors, so points count as equal when less than a tenth apart.
    return Length(arg - wanted) < 0.1f;
}

class ScreenFitTest : public SceneFixture {
protected:
    void BuildFit(std::string_view attributes = "") {
        ComponentRegistry::Ins().Add<ScreenFit>("ScreenFit");
        ComponentRegistry::Ins().Add<FullScreen>("FullScreen");
        // The text is a format string, so its only braces may be the pair that takes the
        // attributes; others would have to be doubled.
        _root = Build(fmt::format(R"(
            <Object fill="parent">
              <ScreenFit {}/>
              <Object id="GameArea">
                <Object id="SafeArea">
                  <Object id="Panel"><FullScreen ExtendToTop="true" ExtendToLeft="true"/></Object>
                </Object>
              </Object>
              <Object id="LeftEdge" fill="height" dock="left"/>
              <Object id="RightEdge" fill="height" dock="right"/>
              <Object id="TopEdge" fill="width" dock="top"/>
              <Object id="BottomEdge" fill="width" dock="bottom"/>
            </Object>)",
                                  attributes));
        RunFrames();
    }

    SceneObject& Part(std::string_view path) const { return *_root->Find(path); }
    // 0 when it is hidden.
    float Thickness(std::string_view edge, int axis) const {
        return Part(edge).IsActive() ? Part(edge).Size()[axis] : 0;
    }

private:
    Ref<SceneObject> _root;
};

TEST_F(ScreenFitTest, FillsWhatLiesOutsideTheAllowedShapesWithEdges) {
    struct Case {
        Vec2 Display, Game, Edges;
    };
    BuildFit();
    for (const auto& [display, game, edges] : {
             // Display is in pixels, the rest in layout units. 1280 x 800 scales by 2.4 to 3072 x
             // 1920; the game takes 2560 of the width, which leaves 256 on each side.
             Case{{1280, 800}, {2560, 1920}, {256, 0}},
             Case{{540, 960}, {1080, 1920}, {0, 0}},
             Case{{1080, 2400}, {1080, 2338.56f}, {0, 31}},
             Case{{1080, 2160}, {1080, 2160}, {0, 0}},
             Case{{900, 900}, {1920, 1920}, {0, 0}},
         }) {
        SCOPED_TRACE(fmt::format("{} x {}", display.x, display.y));
        screen::SetPixelSize(display);
        EXPECT_THAT(Part("GameArea").Size(), IsAbout(game));
        EXPECT_THAT(Part("GameArea/SafeArea/Panel").Size(), IsAbout(game));
        EXPECT_NEAR(Thickness("LeftEdge", 0), edges.x, 1);
        EXPECT_NEAR(Thickness("RightEdge", 0), edges.x, 1);
        // The height left over is 2400 - 2338.56 = 61.44, so each edge gets 30.72, and the
        // expected 31 is that rounded to a whole unit.
        EXPECT_EQ(Thickness("TopEdge", 1), edges.y);
        EXPECT_EQ(Thickness("BottomEdge", 1), edges.y);
    }
}

TEST_F(ScreenFitTest, ShrinksTheLayoutClearOfCutOuts) {
    screen::SetSafeArea({{0, 60}, {1080, 1820}});
    BuildFit();
    const SceneObject& safe = Part("GameArea/SafeArea");
    // The area keeps its height of 1920 in its own units but covers just 1820 - 60 = 1760 on the
    // screen, so its contents are scaled down, not cut off.
    EXPECT_FLOAT_EQ(safe.Height(), 1920);
    EXPECT_THAT(safe.ScreenRect().Min, IsAbout(Vec2(0, 60)));
    EXPECT_THAT(safe.ScreenRect().Max, IsAbout(Vec2(1080, 1820)));

    const Rect panel = safe.Find("Panel")->ScreenRect();
    // The panel extends to the top only, so it reaches 1920 there and still ends at 60 below.
    EXPECT_THAT(panel.Min, IsAbout(Vec2(0, 60)));
    EXPECT_THAT(panel.Max, IsAbout(Vec2(1080, 1920)));
}

TEST_F(ScreenFitTest, IgnoresTheBottomInsetWhenTold) {
    screen::SetSafeArea({{0, 60}, {1080, 1920}});
    BuildFit(R"(BottomMargin="false")");
    EXPECT_THAT(Part("GameArea/SafeArea").ScreenRect().Min, IsAbout(Vec2(0)));
}

TEST_F(ScreenFitTest, KeepsTheLastFitWhileThereIsNoRoom) {
    BuildFit();
    // A height of 0 gives no shape to fit to, so the area must keep the size it had.
    screen::SetPixelSize({800, 0});
    EXPECT_THAT(Part("GameArea").Size(), IsAbout(screen::ReferenceSize));

    // The same shape, so that only the call below fits again.
    screen::SetPixelSize({1080, 1920});
    screen::SetPixelSize({540, 960});
    // An empty safe area has no room either; fitting to it must not shrink the layout to nothing.
    screen::SetSafeArea({});
    ScreenFit::Ins()->Resize();
    EXPECT_THAT(Part("GameArea/SafeArea").ScreenRect().Size(), IsAbout(screen::ReferenceSize));
}

}  // namespace
}  // namespace tallygrid
