/*
 * Feeds touches, wheel turns and keys to widgets built from XML and checks their state as frames
 * go by. Positions are given in screen units and turned into pixels only for the wheel event. The
 * expected numbers follow from a window of 1080 by 1920 units, with the built root at its centre.
 */
#include <gmock/gmock.h>

#include "engine/graphics/text.h"
#include "engine/scene/screen.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/toggle.h"
#include "support/scene_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 Middle{540, 960};

class Widgets : public SceneFixture {
protected:
    void Swipe(Vec2 travel, int frames) {
        Down(Middle);
        // The cast keeps i / frames from being an integer division, which would hold the pointer
        // still until the last step.
        for (int i = 1; i <= frames; ++i) Move(Middle + travel * (static_cast<float>(i) / frames));
        Up();
    }

    void Send(InputEvent::Kind kind, const std::string& text) {
        input::Push({.Type = kind, .Text = text});
        RunFrames();
    }

    void TurnWheel(float steps) {
        input::Push({InputEvent::Kind::Wheel, 0, screen::ToPixels(Middle), steps});
        RunFor(1);
    }
};

TEST_F(Widgets, TogglesOfAGroupNotifyOnChangeAndOnARepeatedTap) {
    SceneObject& bar = Build(R"(
        <Object><ToggleGroup/><Toggle id="A" isOn="true"><Object id="On"/></Toggle><Toggle id="B" at="200 0"/></Object>)");
    std::vector<std::string> heard;
    for (Toggle* toggle : bar.GetComponentsInChildren<Toggle>()) {
        toggle->OnValueChanged.Connect(
            bar, [&, toggle](bool on) { heard.push_back(toggle->Object().Name() + (on ? "+" : "-")); });
    }
    Toggle& a = bar.Find("A")->Require<Toggle>();
    // A is on already, so this is not heard; a tap on B when it is on is heard, which is why B+
    // comes twice below.
    a.SetOn(true);
    Tap(bar.Find("B"));
    Tap(bar.Find("B"));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("A-", "B+", "B+"));
    EXPECT_FALSE(bar.Find("A/On")->IsActive());

    a.SetOnSilently(true);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(bar.Find("B")->Require<Toggle>().IsOn());
    EXPECT_TRUE(bar.Find("A/On")->IsActive());
}

TEST_F(Widgets, NestedLayoutsHaveTheirSizesAtOnceAndFollowChanges) {
    SceneObject& column = Build(R"(
        <Object size="400 0">
          <VerticalLayout spacing="10" padding="20" stretch="true" fit="true"/>
          <Object id="Head" size="50"/>
          <Object id="Grid" size="0">
            <GridLayout columns="2" cell="80" fit="true" align="left"/>
            <Repeat count="3"><Object/></Repeat>
          </Object>
        </Object>)");
    // Padding of 20 above and below, Head 50, spacing 10 and two grid rows of 80 make 260.
    EXPECT_EQ(column.Size(), Vec2(400, 260));
    EXPECT_EQ(column.Find("Grid")->Child(2).ScreenRect(), (Rect{{360, 850}, {440, 930}}));

    column.Find("Head")->SetActive(false);
    column.Find("Grid")->Child(0).Destroy();
    // Destroy takes effect at the end of a frame. After it two cells fill one row, and Head's
    // spacing is gone too: 20 + 80 + 20.
    RunFrames();
    EXPECT_EQ(column.Size(), Vec2(400, 120));
}

TEST_F(Widgets, AScrollViewCoastsSpringsBackAndLeavesCrossDragsToTheOneAbove) {
    SceneObject& root = Build(R"(
        <ScrollView direction="horizontal" size="1000" inertia="false">
          <Object id="Content" dock="left" size="3000 1000">
            <ScrollView id="Inner" dock="left" size="1000"><Object id="Content" dock="top" size="1000 5000"/></ScrollView>
          </Object>
        </ScrollView>)");
    ScrollView& outer = root.Require<ScrollView>();
    ScrollView& inner = root.Find("Content/Inner")->Require<ScrollView>();
    EXPECT_EQ(inner.NormalizedPosition(), 1);

    Swipe({0, 300}, 10);
    const float atRelease = inner.Offset();
    RunFor(3);
    EXPECT_GT(inner.Offset(), atRelease + 200);
    EXPECT_EQ(outer.Offset(), 0);

    inner.SetNormalizedPosition(1);
    Swipe({0, -300}, 10);
    EXPECT_LT(inner.Offset(), 0);
    RunFor(1);
    EXPECT_NEAR(inner.Offset(), 0, 0.01);
    TurnWheel(-2);
    EXPECT_NEAR(inner.Offset(), 400, 2);

    Swipe({-400, 50}, 10);
    // The drag starts over the inner view but runs mostly sideways, so the outer one takes it: 400
    // of the 2000 units by which its content, 3000 wide, exceeds the view.
    EXPECT_NEAR(outer.NormalizedPosition(), 0.2, 1e-4);
}

TEST_F(Widgets, AListBindsOnlyWhatIsInSight) {
    WriteAsset("Item.xml", R"(<Object fill="width" size="90"/>)");
    ListView& list = Build(R"(<ListView item="Item" size="250" spacing="10"/>)").Require<ListView>();
    std::vector<int> bound;
    list.SetItems(1000, [&](SceneObject&, int index) { bound.push_back(index); });
    list.JumpTo(500);
    // Items lie 100 apart, 90 and the spacing, so a height of 250 shows three of them. The jump
    // binds those at its goal and none on the way.
    EXPECT_THAT(std::exchange(bound, {}), ElementsAre(0, 1, 2, 500, 501, 502));
    EXPECT_LE(list.Content().ChildCount(), 4);
    EXPECT_NEAR(list.ViewOf(500)->ScreenRect().Max.y, list.Object().ScreenRect().Max.y, 0.01);

    list.SetItems(2, [&](SceneObject&, int index) { bound.push_back(index); });
    EXPECT_THAT(bound, ElementsAre(0, 1));
}

TEST_F(Widgets, APagedListTurnsTwoViewsAndCompletesOnlyAnUndisturbedScroll) {
    WriteAsset("Item.xml", "<Object/>");
    ListView& list = Build(R"(<ListView item="Item" fill="parent" pages="true"/>)").Require<ListView>();
    list.SetItems(6, [](SceneObject& view, int index) { EXPECT_EQ(view.SiblingIndex(), index % 2); });
    std::vector<int> done;
    list.ScrollTo(0, 0.2f, [&] { done.push_back(0); });
    RunFor(0.3f);
    // This scroll is cut short by the next, and its callback is never run; the one to 0, where the
    // list already stood, did complete.
    list.ScrollTo(1, 1, [&] { done.push_back(1); });
    RunFor(0.3f);
    list.ScrollTo(3, 0.5f, [&] { done.push_back(3); });
    RunFor(2);
    EXPECT_THAT(done, ElementsAre(0, 3));

    Swipe({0, 300}, 5);
    RunFor(1);
    TurnWheel(-3);
    screen::SetPixelSize({1080, 2400});
    // The list is at its last page, 5, and stays there when the page grows from 1920 to 2400, so
    // its offset has to grow along.
    EXPECT_NEAR(list.Offset(), 5 * 2400, 0.01);
    EXPECT_EQ(list.Content().ChildCount(), 2);
}

TEST_F(Widgets, AnInputFieldEditsCharactersAndMasksThem) {
    using enum InputEvent::Kind;
    SceneObject& form = Build(R"(
        <Object>
          <InputField id="Name" limit="4"><Text id="Value"/></InputField>
          <InputField id="Secret" masked="true" at="0 -200"><Text id="Value"/></InputField>
        </Object>)");
    const auto shown = [&](const char* path) { return form.Find(path)->Require<Text>().GetText(); };
    Tap(form.Find("Name"));
    Send(Typed, "a好\n");
    Send(Key, "Left");
    Send(Composing, "ni");
    EXPECT_EQ(shown("Name/Value"), "ani好");
    // The composed ni was shown but is not kept. Under the limit of 4 characters 你 and x still fit
    // before 好, giving a你x好, and Backspace takes the x.
    Send(Typed, "你xyz");
    Send(Key, "Backspace");
    EXPECT_EQ(form.Find("Name")->Require<InputField>().GetText(), "a你好");

    Send(Key, "Tab");
    Send(Typed, "密码");
    EXPECT_EQ(shown("Secret/Value"), "••");
    // The corner holds no field, so the tap drops the focus and the typing after it goes nowhere.
    Tap(Vec2(10));
    Send(Typed, "lost");
    EXPECT_EQ(form.Find("Secret")->Require<InputField>().GetText(), "密码");
}

}  // namespace
}  // namespace tallygrid
