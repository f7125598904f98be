/*
 * Plays through the catalogue of puzzles on the home page: choosing a tile, the tip that opens for
 * it, what a start, a replay or a continued level costs, the offers of starter crosses, and the
 * way from one puzzle to the next. A scenario begins with a fresh launch or with LaunchWithWins,
 * which starts from saved wins. The tip's play button then leads to the board, for which
 * PlayAndLeave is used, or to a dialog. Some tests write to Progress() or to the counters of
 * MainBoard to reach a state without playing up to it.
 */
#include "client/core/client.h"
#include "framework/localization/localized_util.h"
#include "game/items/bag_module.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "play/puzzle_fixture.h"
#include "screens/home/main_board.h"

namespace tallygrid {
namespace {

using testing::HasSubstr;

constexpr int GuidedLevel = GameModule::GuideLevelIndex;
constexpr double SlideSeconds = 0.6;

// The helpers that play press a button on the tip, so a tip has to be open first, either the one
// proposed at launch or one opened by Pick.
class Catalogue : public PuzzleFixture {
protected:
    // With the levels 1 to `count` won, and the puzzles unlocked that follow from that.
    void LaunchWithWins(int count) {
        JObject levels;
        JObject puzzles;
        for (int id = 1; id <= count; ++id)
            levels.Set(id, JObject{{"isCompleted", true}, {"isRewarded", true}});
        // Each full set of wins unlocks one more puzzle. MaxLevelNum wins give puzzles 1 and 2,
        // and one win fewer gives puzzle 1 alone.
        for (int id = 1; id <= count / GameModule::MaxLevelNum + 1; ++id)
            puzzles.Set(id, JObject{{"IsUnlock", true}});
        // Offline, so that no season is announced.
        Options.IsOffline = true;
        LaunchAtHome({{"ModGame", JObject{{"LevelInfo", levels}, {"PuzzleInfo", puzzles}}}});
    }

    void Pick(int tile) {
        // An open tip may lie over the tile that is wanted, so it is closed first.
        if (IsShown("CellTip")) Tap("BtnCloseTip");
        Tap(fmt::format("Tile{}", tile));
        Wait(SlideSeconds);
    }

    void PlayAndLeave() {
        Tap("CellTip/BtnPlay");
        // A failure here ends this helper but not the test that called it. It also makes the
        // helper a check that no dialog came between the tip and the board.
        ASSERT_TRUE(IsOpen("UI/GameBoard"));
        Wait(0.2);
        Tap("BtnBack");
        Wait(SlideSeconds);
    }

    // For a start that the player can't pay for: the shop's dialog must come up, together with the
    // translated text for the key in `toast`.
    void ExpectOffer(std::string_view toast) {
        Tap("CellTip/BtnPlay");
        Wait(SlideSeconds);
        EXPECT_TRUE(IsOpen("UI/ShopTipsDialog"));
        EXPECT_TRUE(IsTextShown(LocalizedUtil::T(std::string(toast))));
    }

    std::string Title() { return TextOf("PuzzleCell/TxtTitle"); }
};

TEST_F(Catalogue, ProposesALevelUntilThePlayerClosesTheTip) {
    LaunchAtHome();
    EXPECT_TRUE(IsShown("Tile52/whiteSplash"));
    EXPECT_EQ(TextOf("TxtLevelInfo"),
              "Grid: 5x5\nDifficulty: Beginner\nReward: ?\nCost: 1 diamond\nPieces: 1");

    Tap("BtnCloseTip");
    // These refreshes may not propose the level again after the player has closed its tip.
    GameModule::EventOnRefreshSelectLevel.Trigger();
    GameModule::EventOnRefreshPuzzle.Trigger();
    EXPECT_FALSE(IsShown("CellTip"));
    EXPECT_FALSE(IsShown("whiteSplash"));
}

TEST_F(Catalogue, TheBackKeyClosesTheTipBeforeItAsksToQuit) {
    LaunchAtHome();
    ASSERT_TRUE(IsShown("CellTip"));

    Game().Key("Escape");
    Wait(SlideSeconds);
    EXPECT_FALSE(IsShown("CellTip"));
    EXPECT_FALSE(IsShown("ConfirmQuit"));

    // With no tip left to close, the same key now asks whether to quit.
    Game().Key("Escape");
    EXPECT_TRUE(IsShown("ConfirmQuit"));
}

TEST_F(Catalogue, TheTipKeepsClearOfItsTileAndWithinThePage) {
    LaunchWithWins(30);
    Shot("catalogue-won");
    // The corners, the middle, and a tile above it.
    for (const int tile : {1, 10, 96, 105, 53, 15}) {
        Pick(tile);
        const Rect tip = Game().Find("CellTip").Place;
        EXPECT_FALSE(tip.Overlaps(Game().Find("whiteSplash").Place)) << tile;
        // The part shared with the page equals the tip only if the tip lies wholly inside it.
        EXPECT_EQ(tip.Intersection(Game().Find("PuzzleScroller").Place), tip) << tile;

        // A tap on the tile already chosen must leave its tip where it stands.
        Tap(fmt::format("Tile{}", tile));
        EXPECT_EQ(Game().Find("CellTip").Place, tip) << tile;
    }
}

TEST_F(Catalogue, ANewLevelCostsStaminaOnceAndIsThenContinuedForFree) {
    LaunchAtHome();
    const int cost = Progress().GetLevelData(GuidedLevel)->Consume;
    PlayerModule& player = *Client::Ins->Player;
    // Leaves exactly the price of one start. With a cost of 1 and 5 in hand, the change is -4.
    player.ChangeStamina(cost - player.GetStamina());
    PlayAndLeave();
    EXPECT_EQ(player.GetStamina(), 0);
    EXPECT_TRUE(IsShown("Tile52/imgPause"));
    EXPECT_EQ(TextOf("CellTip/BtnPlay"), "Continue");

    Progress().IsHintX = true;
    // The stamina is at 0, so the board can open only if continuing costs nothing.
    Tap("CellTip/BtnPlay");
    Wait(SlideSeconds);
    EXPECT_TRUE(IsOpen("UI/GameBoard"));
    EXPECT_TRUE(IsTextShown(LocalizedUtil::T("Tips_Hint_Open")));
    Tap("BtnBack");

    Pick(1);
    ExpectOffer("UI_GAME_TIP_DIAMOND_NOTENUOUGH");
    // A start that was refused must not mark the level as begun.
    EXPECT_FALSE(Progress().GetLevelInfo(1)->isResolving);
}

TEST_F(Catalogue, AReplayCostsAHundredCoins) {
    LaunchWithWins(2);
    // One coin short of two replays: the first leaves 99, and the second is refused.
    Coins().SetAmount(199, false);
    Pick(1);
    EXPECT_TRUE(IsShown("Tile1/imgSuccess"));
    EXPECT_THAT(TextOf("TxtLevelInfo"), HasSubstr("Reward: 1 diamond\nCost: 100 coins\nPieces: 0"));
    PlayAndLeave();
    EXPECT_FALSE(IsShown("Tile1/imgSuccess"));
    // The level was left unfinished, so going on with it costs nothing.
    EXPECT_THAT(TextOf("TxtLevelInfo"), HasSubstr("Reward: 1 diamond\nCost: Free\nPieces: 0"));

    Pick(2);
    ExpectOffer("UI_GAME_TIP_GOLD_NOTENUOUGH");
    // The refusal took no coins.
    EXPECT_EQ(Coins().Amount, 99);
}

TEST_F(Catalogue, OffersTheStarterCrossesOnceAfterThreeLevelsWereLeft) {
    LaunchAtHome();
    // Three levels left unfinished make the offer due at the next start.
    for (int exits = 0; exits < 3; ++exits) PlayAndLeave();
    Tap("CellTip/BtnPlay");
    Wait(SlideSeconds);
    // Declines the offer; the board opens all the same, without the crosses.
    Tap("Btn_Try_Again");
    EXPECT_TRUE(IsOpen("UI/GameBoard"));
    EXPECT_FALSE(Progress().IsHintX);
    Tap("BtnBack");
    // The exits are enough for another offer, but PlayAndLeave fails if anything but the board
    // opens.
    for (int exits = 0; exits < 3; ++exits) PlayAndLeave();
}

TEST_F(Catalogue, GivesANewLevelTheStarterCrossesAndLaterOffersToTakeThemAway) {
    LaunchAtHome();
    // Stands in for three levels left, so that the offer comes at the first start.
    MainBoard::ExitGameCount = 3;
    Tap("CellTip/BtnPlay");
    Wait(SlideSeconds);
    Tap("Btn_Know");
    Wait(SlideSeconds);
    EXPECT_TRUE(Progress().GetLevelInfo(GuidedLevel)->isHintOpen);
    Tap("BtnBack");

    // Three wins make the opposite offer due, the one to take the crosses away.
    MainBoard::PassLevelCount = 3;
    Tap("CellTip/BtnPlay");
    Wait(SlideSeconds);
    Tap("Btn_Not_Close");
    EXPECT_TRUE(IsOpen("UI/GameBoard"));
    Tap("BtnBack");

    // That offer is spent, and the wins still keep the other one away.
    MainBoard::PassLevelCount = MainBoard::ExitGameCount = 3;
    Progress().HintClose = true;
    Pick(1);
    // Either offer would keep the board from opening and fail the check in PlayAndLeave.
    PlayAndLeave();
}

TEST_F(Catalogue, WheelDragAndButtonsReachTheOtherPuzzles) {
    // Puzzle 1 is complete and puzzle 2 is unlocked, so the catalogue opens at the second page.
    LaunchWithWins(GameModule::MaxLevelNum);
    EXPECT_EQ(Title(), "Seaside");
    EXPECT_TRUE(IsShown("CellTip"));

    Game().Wheel({100, 300}, -1);
    Wait(SlideSeconds);
    EXPECT_EQ(TextOf("PuzzlePager/PageNumber"), "3 / 6");
    Tap("Tile1");
    Wait(SlideSeconds);
    EXPECT_TRUE(IsTextShown("Finish Seaside to unlock"));
    EXPECT_FALSE(IsShown("CellTip"));

    // Dragging down goes back a page, as turning the wheel by -1 went on by one.
    Drag({100, 250}, {100, 550});
    Wait(SlideSeconds);
    EXPECT_EQ(Title(), "Seaside");
    Tap("PuzzlePager/BtnPreviousPage");
    Wait(SlideSeconds);
    EXPECT_EQ(Title(), "Orchard");
    // All levels of this puzzle are won, so none is proposed.
    EXPECT_FALSE(IsShown("CellTip"));
    Shot("catalogue-finished");
}

TEST_F(Catalogue, TheLastWinOfAPuzzleLeadsOnToTheNext) {
    LaunchAtHome();
    for (LevelInfo* level : Progress().GetLevelInfoByPuzzleID(1)) {
        // Leaves the guided level as the only one to win, so that solving it completes the puzzle.
        level->isCompleted = level->LevelIndex != GuidedLevel;
    }
    Tap("CellTip/BtnPlay");
    Wait(SlideSeconds);
    SolveLevel();
    ContinueHome();
    EXPECT_EQ(Title(), "Seaside");
    EXPECT_FALSE(IsShown("LockObj"));
    // Level numbers run on through the puzzles while tiles start again at 1, so level MaxLevelNum
    // + 1 is tile 1 of the second puzzle.
    EXPECT_TRUE(IsShown(
        fmt::format("Tile{}/whiteSplash", Progress().CurrentSelectLevelIndex - GameModule::MaxLevelNum)));
}

TEST_F(Catalogue, SurvivesASelectionOfALaterPuzzleAndAWinAfterItsTipHasClosed) {
    LaunchAtHome();
    // Fetched while the tip is open, to be called after it has closed.
    LevelOpener& tip = Game().Find("CellTip").Object->Require<LevelOpener>();
    Tap("BtnCloseTip");
    tip.OnGameWin();

    // Selects the first level of puzzle 2 while the page still shows puzzle 1, where no tip may
    // open for it.
    Progress().CurrentSelectLevelIndex = GameModule::MaxLevelNum + 1;
    GameModule::EventOnRefreshSelectLevel.Trigger();
    EXPECT_FALSE(IsShown("CellTip"));
}

TEST_F(Catalogue, ReportsTheStartOfAHolidayPuzzleWhileNoneOfItsLevelsIsUnderWay) {
    LaunchWithWins(4 * GameModule::MaxLevelNum);
    for (const int tile : {1, 2}) {
        Pick(tile);
        // Takes away the calls made so far, so that the search below sees those of this start.
        Game().TakeHostCalls();
        PlayAndLeave();
        const bool isReported =
            Game().TakeHostCalls().ToString().find("Level_Halloween_Start") != std::string::npos;
        // Tile 1 is the first level begun and is reported. It is still under way when tile 2
        // starts, so that start is not.
        EXPECT_EQ(isReported, tile == 1);
    }
}

}  // namespace
}  // namespace tallygrid
