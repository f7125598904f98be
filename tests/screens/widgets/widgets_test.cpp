/*
 * Exercises small widgets through the scene, the clock and simulated touches. The constructor
 * registers the components that the XML of the tests names. Callbacks made by `Note` append to
 * `Heard`, so one comparison checks both which callbacks ran and in what order. Expected errors
 * are taken out of the log once they are compared.
 */
#include <gmock/gmock.h>

#include "engine/graphics/image.h"
#include "engine/platform/frame_time.h"
#include "engine/platform/wall_clock.h"
#include "engine/templates/component_registry.h"
#include "screens/widgets/black.h"
#include "screens/widgets/common_red_point.h"
#include "screens/widgets/double_click_button.h"
#include "screens/widgets/show_by_func.h"
#include "screens/widgets/text_spacing.h"
#include "screens/widgets/time_util.h"
#include "screens/widgets/wait_tip.h"
#include "support/scene_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;

// Stands in for a component whose methods are called by name. An empty optional means that there
// is no such method, while "Count" exists but answers with an int instead of a bool.
class Oracle : public Component, public NamedMethods {
    std::optional<std::any> CallMethod(std::string_view name) override {
        if (name == "Yes") return std::any(true);
        if (name == "Count") return std::any(3);
        return std::nullopt;
    }
};

class Widgets : public SceneFixture {
protected:
    Widgets() {
        ComponentRegistry& registry = ComponentRegistry::Ins();
        registry.Add<Black>("Black");
        registry.Add<CommonRedPoint>("CommonRedPoint");
        registry.Add<Oracle>("Oracle");
        registry.Add<ShowByFunc>("ShowByFunc");
        registry.Add<WaitTip>("WaitTip");
        registry.AddWidget<Image, DoubleClickButton>("DoubleClickButton");
    }

    std::function<void()> Note(std::string what) {
        // Copies `what`, since the callback runs long after this call has returned.
        return [this, what] { Heard.push_back(what); };
    }

    std::vector<std::string> Heard;
};

TEST_F(Widgets, TheBusyIndicatorShowsOnlyAfterASecondOfRealTime) {
    SceneObject& tip = Build(R"(<Image><CanvasGroup/><WaitTip CanvasGroup="."/></Image>)");
    const CanvasGroup& group = tip.Require<CanvasGroup>();
    // Game time stands still from here, so only a wait in real time can end.
    frame_time::SetTimeScale(0);

    WaitTip::Show();
    RunFor(0.8f);
    // Hiding starts the wait anew: 1.6 seconds after the first `Show` the tip is still clear, and
    // it appears within 1.3 seconds of the second.
    WaitTip::Hide();
    WaitTip::Show();
    WaitTip::Show();
    RunFor(0.8f);
    EXPECT_EQ(group.Alpha(), 0);
    RunFor(0.5f);
    EXPECT_EQ(group.Alpha(), 1);

    // One `Hide` is enough after two calls of `Show`; they are not counted.
    WaitTip::Hide();
    EXPECT_FALSE(tip.IsActive());
    EXPECT_EQ(group.Alpha(), 0);
}

TEST_F(Widgets, ANewFadeDropsTheRunningOne) {
    SceneObject& sheet = Build(R"(<Image><CanvasGroup/><Black CanvasGroup="."/></Image>)");
    Black::FadeIn(1, Note("dropped"));
    RunFor(0.5f);
    // Replaces the fade that is half done, whose callback is then never heard. Of the 2 seconds
    // the first half darkens and the second clears, so "dark" has come after 1.1 seconds and
    // "clear" after 2.1.
    Black::FadeOutIn(2, Note("dark"), Note("clear"));
    RunFor(1.1f);
    EXPECT_THAT(Heard, ElementsAre("dark"));
    EXPECT_GT(sheet.Require<CanvasGroup>().Alpha(), 0.7f);
    RunFor(1);
    EXPECT_THAT(Heard, ElementsAre("dark", "clear"));
    EXPECT_FALSE(sheet.IsActive());
}

TEST_F(Widgets, AButtonTellsDoubleClicksAndLongPressesApart) {
    auto& button = Build("<DoubleClickButton/>").Require<DoubleClickButton>();
    button.OnClick.Connect(button, Note("click"));
    button.OnDoubleClick.Connect(button, Note("double"));
    button.OnLongPress.Connect(button, Note("long"));
    button.OnLongPressOver.Connect(button, Note("up"));

    // Each release gives "up" first. The second tap completes the double click, and the third
    // gives neither a click nor another double. The last press is held, so it ends with "long" and
    // no "up".
    for (int i = 0; i < 3; ++i) Tap(button);
    Down(button.Object().ScreenPosition());
    RunFor(2.5f);
    EXPECT_THAT(Heard, ElementsAre("up", "click", "up", "double", "up", "long"));
}

TEST_F(Widgets, ARedPointFollowsOneMarkUntilItIsDisabled) {
    SceneObject& root = Build(R"(<Object><CommonRedPoint/><Object id="goRedPoint"/></Object>)");
    const SceneObject& dot = root.Child(0);
    NotifyMark first;
    NotifyMark second;
    root.Require<CommonRedPoint>().SetData(first);
    // The second mark takes the place of the first, whose changes no longer reach the dot.
    root.Require<CommonRedPoint>().SetData(second);
    first.ChangeNotify(true);
    EXPECT_FALSE(dot.IsActive());
    second.ChangeNotify(true);
    EXPECT_TRUE(dot.IsActive());

    // Disabling cuts the link and enabling does not restore it: the dot stays hidden when the mark
    // reports again.
    root.SetActive(false);
    root.SetActive(true);
    second.ChangeNotifyCount();
    EXPECT_FALSE(dot.IsActive());
}

TEST_F(Widgets, ShowByFuncFollowsTheAnswerOrSaysWhyNot) {
    const auto isShown = [&](std::string_view attributes) {
        return Build(
                   fmt::format(R"(<Object><Oracle/><ShowByFunc InvokeTarget="." {}/></Object>)", attributes))
            .IsActive();
    };
    EXPECT_TRUE(isShown(R"(FuncName="Yes")"));
    EXPECT_FALSE(isShown(R"(FuncName="Yes" Show="false")"));
    // Without a usable bool the object stays shown whatever `Show` says, and an error tells the
    // reason.
    EXPECT_TRUE(isShown(R"(FuncName="Missing" Show="false")"));
    EXPECT_TRUE(isShown(R"(FuncName="Count" Show="false")"));
    EXPECT_THAT(std::exchange(Log.Errors, {}), ElementsAre("ShowByFunc: Oracle.Missing not found!",
                                                           "ShowByFunc: Oracle.Count should return bool!"));
}

TEST_F(Widgets, LettersMoveAwayFromWhereTheirLineIsAligned) {
    for (const auto& [align, firstShift] : {std::pair{"left", 0}, {"center", -15}, {"right", -30}}) {
        SceneObject& label = Build(fmt::format(R"(<Text size="600 100" text="abcd" align="{}"/>)", align));
        // A copy, because adding the spacing changes the layout of the same label.
        const std::vector<PlacedGlyph> before = label.Require<Text>().Layout().Glyphs;
        label.AddComponent<TextSpacing>().Spacing = 10;
        const std::vector<PlacedGlyph> after = label.Require<Text>().Layout().Glyphs;
        // Four letters have three gaps, 30 in all. Aligned left, the first letter stays and the
        // last moves by 30; centred they move by -15 and 15; aligned right, by -30 and 0.
        EXPECT_NEAR(after[0].Pen.x - before[0].Pen.x, firstShift, 0.01) << align;
        EXPECT_NEAR(after[3].Pen.x - before[3].Pen.x, firstShift + 30, 0.01) << align;
    }
}

TEST_F(Widgets, TimesReadAsOnAClock) {
    // Hours do not roll over into days: 90061 is 25 * 3600 + 60 + 1.
    const std::pair<int, const char*> cases[] = {{-5, "0s"},         {0, "0s"},     {5, "05s"},
                                                 {59, "59s"},        {60, "01:00"}, {3600, "01:00:00"},
                                                 {90061, "25:01:01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeUtil::FormatTime(seconds), text);
    EXPECT_EQ(TimeUtil::FormatTime(3720, "H'h'mm"), "1h02");

    wall_clock::SetTimeZone("Asia/Shanghai");
    // Ten whole days after the epoch it is midnight in UTC but 08:00 in Shanghai, so the local day
    // began 8 hours earlier.
    wall_clock::HoldAtUnixSeconds(10 * TimeUtil::OneDay);
    EXPECT_EQ(TimeUtil::TodayStamp(), 10 * TimeUtil::OneDay - 8 * TimeUtil::OneH);
}

}  // namespace

}  // namespace tallygrid
