/*
 * Plays a new player's first session from the guided level to a restart, once for each of three
 * window sizes and languages. Each helper starts from the screen on which the one before it ended,
 * so their order in the test is fixed: guided level, four more wins, task reward, settings. The
 * test then leaves a puzzle with one stroke made, notes what the home screen and the settings
 * show, restarts, and expects the same texts and marks again.
 */
#include "game/tasks/task_module.h"
#include "play/puzzle_fixture.h"

namespace tallygrid {
namespace {

using device::SystemLanguage;
using testing::ElementsAre;

constexpr double DialogSeconds = 0.7;
constexpr double FlightSeconds = 3;
constexpr std::array SettingRows{"Music", "Sound", "Shock", "AutoX", "HintX"};

struct Device {
    std::string Name;
    Vec2 Size;
    SystemLanguage Language;
};

// A new player's way through the game, by pointer alone. Every tap checks that the texts on display fit.
class FirstEvening : public PuzzleFixture, public testing::WithParamInterface<Device> {
protected:
    FirstEvening() {
        Options.Size = GetParam().Size;
        Options.Language = GetParam().Language;
    }

    void Look(std::string_view name) { Shot(fmt::format("evening-{}-{}", GetParam().Name, name)); }

    void TapAndWait(std::string_view path, double seconds = DialogSeconds) {
        Tap(path);
        Wait(seconds);
    }

    // Starts on an open level and ends at home. An advert does not have to follow a win, so it is
    // closed only when it is shown.
    void WinAndGoHome() {
        SolveLevel();
        AwaitContinue();
        Look("win");
        TapAndWait("BtnContinue", FlightSeconds);
        if (IsShown("CloseAdvert")) TapAndWait("CloseAdvert", FlightSeconds);
    }

    void LearnTheRules() {
        PlayThroughTutorial();
        FollowHintTutorial();
        Look("guided-level");
        WinAndGoHome();
        Look("sign-in");
        // Read before the tap because the reward is checked as a difference: whatever the player
        // had, the tap must add exactly 150.
        const int coins = Coins().Amount;
        TapAndWait("Btn_GetReward", FlightSeconds);
        EXPECT_EQ(Coins().Amount, coins + 150);
        EXPECT_TRUE(IsShown("Tile52/imgSuccess"));
    }

    void WinFourProposedLevels() {
        // The guided level was the first win, so the count starts at 2 and win 2 plays
        // LevelSelectList[1]. The last one, win 5, plays LevelSelectList[4].
        for (int wins = 2; wins <= 5; ++wins) {
            const int level = GameModule::LevelSelectList[wins - 1];
            EXPECT_TRUE(IsShown(fmt::format("Tile{}/whiteSplash", level)));
            TapAndWait("CellTip/BtnPlay");
            WinAndGoHome();
            EXPECT_TRUE(IsShown(fmt::format("Tile{}/imgSuccess", level)));
            if (wins == 3) TapAndWait("BtnLater");
        }
        Look("season-notice");
        TapAndWait("BtnClose");
    }

    void TakeTheFirstTaskReward() {
        EXPECT_EQ(TextOf("TabTasks/Icon/RedPoint"), "1");
        TapAndWait("TabTasks");
        Look("tasks");
        const int coins = Coins().Amount;
        // Several objects may match the name, so the first is tapped by its place instead of by a
        // path. At least one must be on display, or front() has nothing to return.
        Game().Tap(DisplayedObject::Matching("ObjFree").front().Place.Center());
        Wait(FlightSeconds);
        EXPECT_EQ(TextOf("BtnCoin/Amount"), std::to_string(coins + 100));
        EXPECT_FALSE(IsShown("TabTasks/Icon/RedPoint"));
    }

    void SwitchEverySetting() {
        TapAndWait("BtnSettings");
        for (const std::string row : SettingRows) Tap(row + "/Switch");
        Look("settings");
        TapAndWait("BtnClose");
    }

    // What the home screen and the settings show of the player's state, by path.
    std::vector<std::string> WhatIsShown() {
        // Call this with the settings closed: it opens and closes them itself. The order of the
        // entries is part of the result, as the test compares two whole lists.
        std::vector<std::string> shown{TextOf("BtnCoin/Amount"), TextOf("BtnDiamond")};
        TapAndWait("BtnSettings");
        for (const char* mark : {"imgSuccess", "imgPause", "Icon/RedPoint", "Switch/Lit"}) {
            for (const DisplayedObject& object : DisplayedObject::Matching(mark)) {
                shown.push_back(object.Object->Path());
            }
        }
        TapAndWait("BtnClose");
        return shown;
    }
};

TEST_P(FirstEvening, EndsInARestartThatFindsEverythingAsItWas) {
    Restart();
    LearnTheRules();
    WinFourProposedLevels();
    TakeTheFirstTaskReward();
    SwitchEverySetting();

    TapAndWait("TabPuzzle");
    TapAndWait("CellTip/BtnPlay");
    // One stroke leaves the level begun but unsolved, so the marks compared after the restart come
    // from unfinished play.
    Stroke({0, 0}, {0, 3});
    const std::vector<std::string> marks = Marks();
    TapAndWait("BtnBack");
    ASSERT_TRUE(IsOpen("UI/SuperGiftDialog"));
    TapAndWait("BtnClose");
    Look("catalogue");
    const std::vector<std::string> shown = WhatIsShown();

    Restart();
    EXPECT_THAT(Screens(), ElementsAre("UI/MainBoard", "UI/TopPanel"));
    EXPECT_EQ(WhatIsShown(), shown);
    EXPECT_TRUE((*Client::Ins->Task)[1]->IsRewardNormalGet);
    TapAndWait("CellTip/BtnPlay");
    EXPECT_EQ(Marks(), marks);
}

INSTANTIATE_TEST_SUITE_P(On, FirstEvening,
                         testing::Values(Device{"Portrait", {540, 960}, SystemLanguage::English},
                                         Device{"Tall", {1080, 2400}, SystemLanguage::ChineseSimplified},
                                         Device{"Wide", {1280, 800}, SystemLanguage::ChineseTraditional}),
                         [](const auto& tested) { return tested.param.Name; });

}  // namespace
}  // namespace tallygrid
