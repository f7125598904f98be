/*
 * Shows small windows through the debug GUI host and presses their buttons by touch. The host
 * draws a window by running its WinFunc and keeps a control for each window and button among its
 * children, which is how the tests find what to tap. A button filling the screen plays the part of
 * the game, so that a press which gets through can be counted. Opening, closing and moving take
 * effect as frames are drawn, so the tests run frames before they look at the controls.
 */
#include "console/client_gui.h"

#include <gmock/gmock.h>

#include "console/gm_bag.h"
#include "engine/gui/gui.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "support/scene_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

// A window with one button.
struct Panel : Tracked {
    explicit Panel(const std::string& title) : Window(title, 200, 100, true) {}

    void WinFunc() {
        // Runs whenever the window is drawn; the button gives true on a press alone.
        if (!gui::Button("Go")) return;
        ++Presses;
        if (OnPress) OnPress();
    }
    void OnWinClose() { ++Closings; }

    // The host finds Window and WinFunc by these names, so renaming either makes ShowWindow refuse
    // the panel.
    GUIWindow Window;
    std::function<void()> OnPress;
    int Presses = 0;
    int Closings = 0;
};

class DebugWindows : public SceneFixture {
protected:
    static ClientGUI& MakeHost() {
        SceneObject& object = SceneObject::Create("Console");
        object.FillParent();
        return object.AddComponent<ClientGUI>();
    }

    // Opens the window clear of the middle.
    void ShowAt(Panel& panel, float y, bool isModal = false) {
        Host.ShowWindow(panel, isModal);
        panel.Window.CenterOn({400, y});
        RunFrames(2);
    }

    // Controls are named after the window's title, with the button's label behind a slash: "First"
    // is the window and "First/Go" its button.
    void TapControl(const std::string& name) {
        for (SceneObject* control : Host.Object().Children()) {
            if (control->Name() == name) return Tap(*control);
        }
        ADD_FAILURE() << "no control " << name;
    }

    static void ExpectNear(Vec2 actual, Vec2 expected) { EXPECT_LT(Length(actual - expected), 0.1f); }

    // Members are built in this order, so the game's button exists before the host whose windows
    // lie over it.
    Button& GameButton = Build(R"(<Button fill="parent"/>)").Require<Button>();
    ClientGUI& Host = MakeHost();
    Panel First{"First"};
    Panel Second{"Second"};
};

TEST_F(DebugWindows, FitsTheDesignSpaceToTheScreen) {
    Host.ScreenMode = ClientGUI::ScreenFixMode::FixedWidth;
    Host.ChangeDesignResolution({800, 600});
    ExpectNear(Host.OriginPos(), {-411.1f, 0});
    ExpectNear(Host.CenterPos(), {-11.1f, 711.1f});

    Host.ScreenMode = ClientGUI::ScreenFixMode::FixedHeight;
    screen::SetPixelSize({1920, 1080});
    ShowAt(First, 100);
    // With the height fixed at 600, a 1920 by 1080 screen shows 600 * 1920 / 1080 = 1066.7 units
    // across.
    ExpectNear(Host.VisibleSize(), {1066.7f, 600});
    ExpectNear(Host.CenterPos(), {400, 300});
}

TEST_F(DebugWindows, RefusesWhatItCannotShow) {
    struct Bare : Tracked {
    } bare;
    struct Blank : Tracked {
        GUIWindow Window{"Blank", 10, 10, false};
    } blank;
    EXPECT_FALSE(Host.ShowWindow(bare, false));
    EXPECT_FALSE(Host.ShowWindow(blank, false));
    // A second host reports an error and leaves the first one in charge.
    MakeHost();
    RunFrames();

    EXPECT_FALSE(Host.ShowGUI);
    EXPECT_EQ(ClientGUI::Ins.Get(), &Host);
    EXPECT_THAT(std::exchange(Log.Errors, {}),
                ElementsAre(EndsWith("Bare] has no Window!"), EndsWith("Blank] has no WinFunc!"),
                            "ClientDebugGUI has been created mutiple times!"));
}

TEST_F(DebugWindows, SwallowsOnlyThePressesThatItTakes) {
    int gamePresses = 0;
    GameButton.OnClick.Connect(GameButton, [&] { ++gamePresses; });
    ShowAt(First, 100);
    TapControl("First/Go");
    // The window's own area takes this press: neither its button nor the game may get it.
    TapControl("First");
    EXPECT_EQ(First.Presses, 1);
    EXPECT_EQ(gamePresses, 0);
    // Screen heights count from the bottom and window heights from the top, so this point is far
    // from the window.
    Tap({540, 100});
    EXPECT_EQ(gamePresses, 1);

    Panel third{"Third"};
    ShowAt(Second, 250, true);
    ShowAt(third, 400, true);
    // Second was the first modal window and keeps the input to itself, even from the modal window
    // opened after it. The tap beside the windows is swallowed too, so the game's count stays at
    // 1.
    for (const char* control : {"First/Go", "Second/Go", "Third/Go"}) TapControl(control);
    Tap({540, 100});
    EXPECT_THAT((std::vector{First.Presses, Second.Presses, third.Presses, gamePresses}),
                ElementsAre(1, 1, 0, 1));
}

TEST_F(DebugWindows, ADraggedWindowKeepsItsPlaceWhenShownAgain) {
    ShowAt(First, 300);
    const float unit = screen::Size().y / Host.DesignResolution.y;
    // The window is 100 high and centred, so 40 above its middle is within the title strip, 10
    // below the top edge. The unit turns design lengths into screen lengths.
    const Vec2 titleStrip = screen::Size() / 2.f + Vec2(0, 40 * unit);
    Down(titleStrip);
    Move(titleStrip + Vec2(30, -50) * unit);
    Up();

    const int firstID = First.Window.WinID;
    EXPECT_TRUE(Host.ShowWindow(First, false));
    EXPECT_NE(First.Window.WinID, firstID);
    // Moving by (30, -50) on the screen, where y grows upwards, takes the window from (400, 300)
    // to (430, 350), as its own y grows downwards. Showing it again gives a new ID but must not
    // centre it anew.
    EXPECT_LT(Length(First.Window.WinRect.Center() - Vec2(430, 350)), 2);
}

TEST_F(DebugWindows, WindowsOpenAndCloseWhileTheyAreDrawn) {
    // Both calls come from inside First's WinFunc, so the host's set of windows changes while it
    // is being drawn.
    First.OnPress = [this] {
        Host.CloseWindow(First);
        Host.ShowWindow(Second, false);
    };
    ShowAt(First, 100);
    TapControl("First/Go");
    EXPECT_EQ(First.Window.WinID, GUIWindow::Closed);
    TapControl("Second/Go");
    EXPECT_EQ(Second.Presses, 1);

    Host.ShowGUI = false;
    RunFrames();
    // First was closed by its button and Second by hiding the GUI; each must be told exactly once.
    EXPECT_EQ(First.Closings + Second.Closings, 2);
    EXPECT_THAT(Host.Object().Children(), IsEmpty());
}

TEST(GMBag, BreaksNamesIntoLinesOfFourCharacters) {
    // Nine characters break into 4, 4 and 1. Each takes three bytes in UTF-8, so counting bytes
    // would cut in the wrong places.
    EXPECT_EQ(GMBag::ButtonLabel("冒险活动宝箱钥匙串"), "冒险活动\n宝箱钥匙\n串");
    // A name of exactly four gets no line break at its end.
    EXPECT_EQ(GMBag::ButtonLabel("Keys"), "Keys");
}

}  // namespace
}  // namespace tallygrid
