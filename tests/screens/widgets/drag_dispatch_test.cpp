/*
 * Checks how a drag on a sideways strip is shared out between the strip and a vertical pager
 * behind the same touch area, and when the pager turns. The constructor registers the components
 * before it builds the scene that names them. `Swipe` plays a whole drag, after which the tests
 * read the item index, the offsets and the count of turns.
 */
#include "screens/widgets/drag_dispatch.h"

#include <gmock/gmock.h>

#include "engine/graphics/canvas.h"
#include "engine/graphics/image.h"
#include "engine/templates/component_registry.h"
#include "screens/widgets/mid_scroller.h"
#include "support/scene_fixture.h"

namespace tallygrid {
namespace {

class Page : public Component, public CellView<int> {
    void UpdateCell(int, const int&) override {}
};

// A strip that scrolls sideways by itself, and hands its vertical drags to a pager of three items.
class DragDispatchTest : public SceneFixture {
protected:
    DragDispatchTest() {
        ComponentRegistry& registry = ComponentRegistry::Ins();
        registry.Add<DragDispatch>("DragDispatch");
        registry.Add<Page>("Page");
        registry.AddWidget<Image, Mask, MidScroller>("MidScroller");
        WriteAsset("Page.xml", R"(<Object size="1080 10"><Page/></Object>)");
        SceneObject& root = Build(R"(
            <Object fill="parent" tag="MainCanvas">
              <MidScroller id="Pager" fill="parent" item="Page"/>
              <Object id="Strip" fill="parent">
                <DragDispatch HDragGo="." VDragGo="Pager"/>
                <ScrollView attach="true" direction="horizontal" inertia="false"/>
                <Object id="Content" dock="left" size="5000 100"/>
              </Object>
            </Object>)");
        Pager = root.Find("Pager")->Require<MidScroller>();
        Strip = root.Find("Strip")->Require<ScrollView>();
        Pager->SetDatas(std::vector{1, 2, 3}, [this] { ++Turns; });
    }

    // The first move is separate because it alone settles the direction. The time after the
    // release lets the pager come to rest.
    void Swipe(Vec2 firstMove, Vec2 wholeWay) {
        constexpr Vec2 Start{540, 960};
        Down(Start);
        Move(Start + firstMove);
        Move(Start + wholeWay);
        Up();
        RunFor(1.1f);
    }

    Ref<MidScroller> Pager;
    Ref<ScrollView> Strip;
    int Turns = 0;
};

TEST_F(DragDispatchTest, TheFirstMoveChoosesTheTargetOfTheWholeDrag) {
    // A tie of 20 to 20 goes to the vertical target, and 700 of 1920 is enough to turn a page.
    Swipe({-20, 20}, {-300, 700});
    EXPECT_EQ(Pager->CurItemIndex(), 1);
    EXPECT_EQ(Strip->Offset(), 0);

    // One pixel more sideways and the strip gets the whole drag; the 700 upright pixels no longer
    // reach the pager. The tolerance of 21 allows for the first move not being scrolled.
    Swipe({-21, 20}, {-300, 700});
    EXPECT_EQ(Pager->CurItemIndex(), 1);
    EXPECT_NEAR(Strip->Offset(), 300, 21);

    Strip->Object().Require<DragDispatch>().VDragGo = nullptr;
    Swipe({0, 30}, {0, 700});
    EXPECT_EQ(Pager->CurItemIndex(), 1);
}

TEST_F(DragDispatchTest, ThePagerTurnsOnSwipesOfMoreThanThreeTenthsOfTheScreen) {
    // Starts at item 0. Swipes past either end and the short one of 0.29 change nothing, so six
    // swipes make three turns.
    const std::pair<float, int> swipes[] = {{-0.31f, 0}, {0.29f, 0}, {0.31f, 1},
                                            {0.31f, 2},  {0.31f, 2}, {-0.31f, 1}};
    for (const auto& [share, item] : swipes) {
        Swipe({0, share * 100}, {0, share * 1920});
        EXPECT_NEAR(Pager->Offset(), item * 1920, 0.1);
    }
    EXPECT_EQ(Turns, 3);

    Pager->SetIndex(2);
    // The items end at 2, so this only logs an error and the pager stays where it was.
    Pager->SetIndex(3);
    EXPECT_THAT(std::exchange(Log.Errors, {}), testing::ElementsAre("index超出边界"));
    EXPECT_EQ(Pager->NearestIndex(), 2);
}

}  // namespace
}  // namespace tallygrid
