/*
 * Plays the tutorial, the hint guide in the level after it and the dialogs about starter crosses.
 * Progress is followed through the saved guide state: 1 once the tutorial is done, 2 once the
 * guided level is won. Tests either begin as a new player and play up to the state they need, or
 * launch with it already in the save.
 */
#include "client/core/client.h"
#include "framework/localization/localized_util.h"
#include "game/items/bag_module.h"
#include "game/progress/game_module.h"
#include "play/puzzle_fixture.h"
#include "puzzle/tutorial/hint_dialog.h"
#include "screens/home/home_flags.h"

namespace tallygrid {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

constexpr int GuidedLevel = GameModule::GuideLevelIndex;

class Tutorial : public PuzzleFixture {
protected:
    bool Says(int text) { return IsTextShown(LocalizedUtil::T(fmt::format("UI_GAMEGUIDE_TEXT_{}", text))); }
    int SavedGuideState() { return SaveFile().Get("ModGame.GuideState").AsInt(); }
    // Skips the tutorial: with state 1 saved, the level opens with its hint guide.
    void OpenGuidedLevel() {
        LaunchAtHome({{"ModGame", JObject{{"GuideState", 1}}}});
        OpenLevel(GuidedLevel);
    }
};

TEST_F(Tutorial, LeadsANewPlayerToTheFirstWin) {
    // Started without a prepared save, the game takes the player for a new one and goes straight
    // into the tutorial.
    Restart();
    EXPECT_FALSE(IsShown("BtnBack"));
    PlayThroughTutorial();
    EXPECT_THAT(Screens(), ElementsAre("UI/GameBoard", "UI/TopPanel", "UI/TipGuideBoard"));
    EXPECT_EQ(SavedGuideState(), 1);

    const int coins = Coins().Amount;
    FollowHintTutorial();
    // The guide's two hints are free. The next line shows that they were the ones for row 1 and
    // column 1.
    EXPECT_EQ(Coins().Amount, coins);
    EXPECT_TRUE(Puzzle().UseTip(BoardLine::Row(1)) && Puzzle().UseTip(BoardLine::Col(1)));

    // No tile has opened this level.
    SolveLevel();
    EXPECT_EQ(SavedGuideState(), 2);
    EXPECT_EQ(Progress().GetJigsawInfo(1)->PuzzlePieceInfos.Count(), 1);
    EXPECT_THAT(ReportedEvents(), IsSupersetOf({"Level_Start_new", "Level_Success_new", "Level_Start_one",
                                                "Level_Success_one"}));
    ContinueHome();
    EXPECT_TRUE(IsOpen("UI/DailySignDialog"));
}

TEST_F(Tutorial, TakesOnlyWhatEachStepAsksFor) {
    Restart();
    // The first step waits for its button, so neither the switch nor a cell may move it on.
    Tap("ToggleXO");
    Tap("Cell0");
    EXPECT_TRUE(Says(1));
    Tap("BtnContinue");
    Tap("ToggleXO");
    EXPECT_TRUE(Says(2));
    Tap("ToggleXO");

    // The switch is locked while there are cells to paint.
    Game().Tap(CenterOf("ToggleXO"));
    // The result is dropped to empty the list of calls, so the four vibrations counted next belong
    // to the four cells of the drag.
    HostCallNames();
    Drag(CenterOf("Cell0"), CenterOf("Cell3"));
    EXPECT_THAT(HostCallNames(), Contains("vibrator").Times(4));
    EXPECT_FALSE(IsShown("FillRow2"));
    Wait(1);
    EXPECT_TRUE(Says(4) && IsShown("FillRow2"));

    // A painted cell stays painted when tapped, and cells outside the row asked for take no paint.
    Tap("Cell0");
    Drag(CenterOf("Cell4"), CenterOf("Cell6"));
    EXPECT_TRUE(IsShown("Cell0/ShowMask/Black"));
    EXPECT_FALSE(IsShown("Cell5/ShowMask/Black"));

    RestartAfterKill();
    // The tutorial keeps no place of its own: after a kill it begins at the first text.
    EXPECT_TRUE(Says(1));
}

TEST_F(Tutorial, AReplayCanBeLeftAndChangesNothing) {
    LaunchAtHome();
    // Used twice: the first replay is left with Escape, the second is played to its end.
    const auto open = [this] {
        Tap("BtnSettings");
        Wait(0.5);
        Tap("BtnTutorial");
        Wait(0.5);
    };
    open();
    Game().Key("Escape");
    open();
    PlayThroughTutorial();
    EXPECT_THAT(Screens(), ElementsAre("UI/MainBoard", "UI/TopPanel"));
    EXPECT_EQ(Progress().GuideState, 2);
    // Those events belong to a new player's first run, so a replay must not send them.
    EXPECT_THAT(ReportedEvents(), Not(Contains(testing::EndsWith("_new"))));
}

TEST_F(Tutorial, TheHintGuideBlocksAllElseAndGivesOnlyTwoHints) {
    OpenGuidedLevel();
    // Neither the cell nor the back button may react while the guide waits, so the board stays
    // blank.
    TapCell({1, 1});
    Game().Tap(CenterOf("BtnBack"));
    EXPECT_TRUE(Puzzle().IsBlank());
    FollowHintTutorial();

    Tap("BtnSettings");
    Wait(0.5);
    Tap("BtnTutorial");
    Wait(0.5);
    EXPECT_TRUE(IsOpen("UI/GameGuideBoard"));
    Tap("BtnBack");

    // It begins again while the level is not won, and passes over the lines that are hinted already.
    OpenLevel(GuidedLevel);
    FollowHintTutorial();
    const int coins = Coins().Amount;
    Tap("ToggleTip");
    Tap("Row2");
    // A third line costs the usual 100 coins, so the free hints end with the guide.
    EXPECT_EQ(Coins().Amount, coins - 100);
}

TEST_F(Tutorial, AGuidedHintCanWinTheLevel) {
    OpenGuidedLevel();
    FollowHintTutorial();
    // Takes back the two hints. The loop then fills in the answer except for the cells with x
    // equal to 1, which are those of row 1, so the guide's hint for that row is the winning move.
    Tap("BtnUndo");
    Tap("BtnUndo");
    for (const BLpoint cell : Puzzle().Answer().Cells()) {
        if (cell.x != 1 && Puzzle().Answer()[cell]) TapCell(cell);
    }
    Tap("BtnBack");

    OpenLevel(GuidedLevel);
    Tap("ToggleTip");
    Tap("Row1");
    EXPECT_FALSE(IsShown("TipGuideBoard"));
    // The win counts as any other: the guide closes and the state moves on to 2.
    EXPECT_EQ(SavedGuideState(), 2);
}

TEST_F(Tutorial, AChallengeLevelOfTheSameNumberIsNotGuided) {
    LaunchAtHome({{"ModGame", JObject{{"GuideState", 1}}}});
    OpenLevel(GuidedLevel, LevelType::Challenge);
    EXPECT_FALSE(IsOpen("UI/TipGuideBoard"));
    SolveLevel();
    // Winning the challenge level must not pass for winning the guided one.
    EXPECT_EQ(SavedGuideState(), 1);
}

// Actions are written down as words, so one string shows which ran, how often and in which order.
// Switching the hint off in the settings gives "back guide ", and start follows only when that
// dialog is closed.
TEST_F(Tutorial, TheStarterCrossDialogRunsEachActionOnceAndInOrder) {
    struct Case {
        HintDialog::Mode Mode;
        std::vector<std::string> Taps;
        std::string Actions;
        bool IsOnAfterwards;
    };
    const Case cases[] = {
        {HintDialog::OfferOff, {"Btn_Not_Close"}, "start", true},
        {HintDialog::OfferOff, {"Btn_Go_Close", "BtnClose"}, "guide start", true},
        {HintDialog::OfferOff, {"Btn_Go_Close", "HintX/Switch"}, "back guide ", false},
        {HintDialog::OfferOff, {"Btn_Go_Close", "HintX/Switch", "BtnClose"}, "back guide start", false},
        {HintDialog::OfferOn, {"Btn_Try_Again"}, "start", false},
        {HintDialog::OfferOn, {"Btn_Go_Open"}, "guide start", true},
        {HintDialog::Notice, {"Btn_Know"}, "guide start", true},
    };
    std::string actions;
    LaunchAtHome();
    for (const Case& given : cases) {
        // Names the taps of the case in a failure message, since the cases share the same checks.
        SCOPED_TRACE(testing::PrintToString(given.Taps));
        actions.clear();
        // The offer to switch off needs the crosses on; the other two modes begin with them off.
        Progress().IsHintX = given.Mode == HintDialog::OfferOff;
        HintDialog::Show(given.Mode);
        // Set after Show, so that they belong to the dialog now open.
        HintDialog::Ins()->callBack = [&] { actions += "start"; };
        HintDialog::Ins()->guideCallBack = [&] { actions += "guide "; };
        HintDialog::Ins()->guideBack = [&] { actions += "back "; };
        Wait(0.5);
        Shot(fmt::format("starter-crosses-{}", static_cast<int>(given.Mode)));
        for (const std::string& button : given.Taps) {
            Tap(button);
            Wait(0.5);
        }
        EXPECT_EQ(actions, given.Actions);
        EXPECT_EQ(Progress().IsHintX, given.IsOnAfterwards);
        // Clears away whatever the case left open, such as the settings that the third case never
        // closes.
        HomeFlags::ReturnHome();
        Wait(0.1);
    }
}

}  // namespace

}  // namespace tallygrid
