/*
 * Wins levels and checks what follows: payment and saving, the order of the screens, the video
 * that raises the reward, what is unlocked, and the prompt for a rating. Tests write the progress
 * they need straight into the game's data and then play just the deciding level. WinLevel stops at
 * the solved board, so a test picks its own way home, through the dialog or by
 * HomeFlags::ReturnHome. Events given to Watch collect in Raised in the order they come.
 */
#include "client/core/client.h"
#include "game/items/bag_module.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "game/tasks/task_module.h"
#include "play/puzzle_fixture.h"
#include "screens/home/home_flags.h"

namespace tallygrid {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// Of side 5, for coins and a piece of the first jigsaw.
constexpr int House = 42;

constexpr double VideoSeconds = 6;
// Waited before a counter on the home screen is read, as it reaches the new amount only after a
// while.
constexpr double FlightSeconds = 4;

class Win : public PuzzleFixture, public Tracked {
protected:
    // Offline, no season is announced on the way home.
    void LaunchOffline() {
        Options.IsOffline = true;
        LaunchAtHome();
    }

    // Returns without waiting for the dialog, so checks made straight after it see what the win
    // itself has done.
    void WinLevel(int id, LevelType type = LevelType::Normal) {
        OpenLevel(id, type);
        SolveLevel();
    }

    void WinAdventureLevel(int map, int cell) {
        Progress().AdventureMapID = map;
        Progress().AdventureCellID = cell;
        // Adventure levels are numbered on from map to map: cell 1 of map 1 is level 1, and cell 1
        // of map 2 is level MaxAdventureLevelNum + 1. The two fields above must name the same
        // cell.
        WinLevel((map - 1) * GameModule::MaxAdventureLevelNum + cell, LevelType::Adventure);
    }

    static void Complete(const std::vector<LevelInfo*>& levels, int exceptID) {
        // The excepted level is also set back to not completed if it was done before, so exactly
        // that one is left to win.
        for (LevelInfo* level : levels) level->isCompleted = level->LevelIndex != exceptID;
    }

    // Notes `name` in `Raised` whenever the event is raised.
    void Watch(const ClientEvent& event, std::string name) {
        // The name is captured by copy, because the handler runs long after this call has
        // returned.
        event.Register(this, [this, name] { Raised.push_back(name); });
    }

    // The player module keeps the diamonds as its stamina.
    static int Diamonds() { return Client::Ins->Player->GetStamina(); }

    std::vector<std::string> Raised;
};

TEST_F(Win, PaysTheRewardAndAPieceOnceAndThenADiamond) {
    LaunchOffline();
    const int coins = Coins().Amount;
    const int diamonds = Diamonds();
    const int reward = Progress().GetLevelData(House)->RewardAmount;
    WinLevel(House);

    // All is saved before the dialog has appeared.
    RestartAfterKill();
    EXPECT_EQ(Coins().Amount, coins + reward);
    EXPECT_EQ(Progress().GetJigsawInfo(1)->PuzzlePieceInfos.Count(), 1);
    EXPECT_EQ(Progress().JigsawRedPointNum, 1);

    // Watching starts after the first win, so Raised holds only what the replay causes.
    Watch(TaskModule::EventOnCompletePuzzle, "first");
    Watch(TaskModule::EventOnPuzzleRepeatedly, "again");
    WinLevel(House);
    AwaitContinue();
    Shot("win-replay");
    EXPECT_EQ(TextOf("TxtDiamondCount"), "+1");
    EXPECT_TRUE(IsShown("RewardLine/IconDiamond"));
    EXPECT_FALSE(IsShown("ItemJigsawPiece"));
    Game().Key("Escape");
    Wait(FlightSeconds);
    EXPECT_THAT(Raised, ElementsAre("again"));
    EXPECT_EQ(Coins().Amount, coins + reward);
    EXPECT_EQ(TextOf("BtnDiamond/Numbers/Amount"), std::to_string(diamonds + 1));
}

TEST_F(Win, ShowsThePictureThenTheDialogThenContinue) {
    LaunchOffline();
    WinLevel(House);
    Wait(0.35);
    Shot("win-reveal");
    EXPECT_TRUE(IsShown("FinishedPicture"));
    EXPECT_FALSE(IsShown("TopPanel") || IsShown("BtnAds"));

    Wait(1.7);
    Shot("win-dialog");
    // This is 0.35 + 1.7 = 2.05 seconds after the win. The dialog is complete by then except for
    // the continue button, which comes later still.
    EXPECT_TRUE(IsShown("BtnAds") && IsShown("RewardLine/IconCoin") && IsShown("ItemJigsawPiece"));
    EXPECT_FALSE(IsShown("FinishedPicture") || IsShown("BtnContinue"));

    ContinueHome();
    Wait(FlightSeconds);
    EXPECT_THAT(Screens(), ElementsAre("UI/MainBoard", "UI/TopPanel"));
    EXPECT_EQ(TextOf("BtnCoin/Amount"), std::to_string(Coins().Amount));
    EXPECT_THAT(ReportedEvents(), IsSupersetOf({"Level_Success", "Level_Success_soeasy", "Ad_Is_Win_Play"}));
}

TEST_F(Win, AVideoWatchedToItsEndTriplesTheReward) {
    LaunchAtHome();
    const int coins = Coins().Amount;
    const int diamonds = Diamonds();
    const int reward = Progress().GetLevelData(House)->RewardAmount;
    std::vector<int> earned;
    TaskModule::EventOnEarnCoin.Register(this, [&](const Args& args) { earned.push_back(args.Get<int>(0)); });

    WinLevel(House);
    AwaitContinue();
    Tap("BtnAds");
    Wait(0.5);
    Tap("SkipVideo");
    Wait(0.5);
    // A skipped video adds nothing to the reward paid at the win, and the button can be pressed
    // again.
    EXPECT_EQ(Coins().Amount, coins + reward);

    Tap("BtnAds");
    Wait(VideoSeconds + FlightSeconds);
    EXPECT_THAT(Screens(), ElementsAre("UI/MainBoard", "UI/TopPanel"));
    EXPECT_EQ(TextOf("BtnCoin/Amount"), std::to_string(coins + 3 * reward));
    // The event does not carry the tripled sum: the coins rise by 3 x reward, while it is raised
    // twice with the plain reward.
    EXPECT_THAT(earned, ElementsAre(reward, reward));

    // The payment does not depend on the dialog.
    WinLevel(House);
    AwaitContinue();
    Tap("BtnAds");
    // Home is reached while the video is still running. The replay was worth 1 diamond, and its
    // video brings that to 3.
    HomeFlags::ReturnHome();
    Wait(VideoSeconds + FlightSeconds);
    EXPECT_EQ(TextOf("BtnDiamond/Numbers/Amount"), std::to_string(diamonds + 3));
}

TEST_F(Win, TheTwelfthAndTheTwentyFourthOpenTheActivities) {
    LaunchOffline();
    const auto winAs = [this](int count, int id) {
        // Marks levels from 1 upwards until one win is missing, so that `id` makes the count full.
        // Levels already done do not add to the count. From a fresh start, 1 to 10, 42 and 52 are
        // done before the third call, which adds 11 to 21 to reach 23, and level 67 is the 24th.
        // An `id` must lie beyond the levels marked here.
        for (int other = 1; Progress().GetCompletedLevelNum() < count - 1; ++other) {
            Progress().GetLevelInfo(other)->isCompleted = true;
        }
        WinLevel(id);
        HomeFlags::ReturnHome();
        return std::pair(Progress().GetActivityPictureInfo(1)->IsUnlock,
                         Progress().GetActivityProInfo(1)->IsUnlock);
    };
    EXPECT_EQ(winAs(11, House), std::pair(false, false));
    EXPECT_EQ(winAs(12, 52), std::pair(true, false));
    EXPECT_EQ(winAs(24, 67), std::pair(true, true));
    // One point for each of the two activities, and none for the win that unlocked nothing.
    EXPECT_EQ(Progress().ActivityRedPointNum, 2);
}

TEST_F(Win, TheLastLevelOfAPuzzleUnlocksTheNextOnce) {
    LaunchOffline();
    Complete(Progress().GetLevelInfoByPuzzleID(1), House);
    Watch(GameModule::EventOnUnlockPuzzle, "unlock");
    Watch(GameModule::EventOnGuideScrollNextPuzzle, "scroll");
    Watch(GameModule::EventOnRefreshSelectLevel, "select");
    WinLevel(House);
    EXPECT_TRUE(Progress().GetPuzzleInfo(2)->IsUnlock);
    ContinueHome();
    WinLevel(House);
    // Two wins leave a single set of events, since the second finds the next puzzle unlocked.
    EXPECT_THAT(Raised, ElementsAre("unlock", "scroll", "select"));
}

TEST_F(Win, TheLastLevelOfAChallengePageUnlocksTheNext) {
    LaunchOffline();
    Complete(Progress().GetLevelInfoByActivityProID(1), 1);
    Progress().GetActivityProLevelInfo(1)->ProIndex = 1;
    Watch(GameModule::EventOnScrollToLatestPro, "scroll");
    WinLevel(1, LevelType::Challenge);
    EXPECT_TRUE(Progress().GetActivityProInfo(2)->IsUnlock);
    EXPECT_THAT(Raised, ElementsAre("scroll"));
    EXPECT_THAT(ReportedEvents(), Contains("ActivityLevel_Success"));
}

TEST_F(Win, APictureLevelTellsItsOpenerAndEarnsNoJigsawPiece) {
    struct Opener : LevelOpener {
        void OnGameWin() override { ++Wins; }
        int Wins = 0;
    };
    LaunchOffline();
    Opener& opener = SceneObject::Create("Opener").AddComponent<Opener>();
    // The opener has to be in place before the win, which calls it once and then lets go of it.
    Progress().CurrentActivityPicture = opener;
    WinLevel(1, LevelType::Picture);
    EXPECT_EQ(opener.Wins, 1);
    EXPECT_FALSE(Progress().CurrentActivityPicture);
    EXPECT_TRUE(Progress().GetActivityPictureLevelInfo(1)->isRewarded);
    EXPECT_THAT(Progress().GetJigsawInfo(1)->PuzzlePieceInfos.Values(), IsEmpty());
}

TEST_F(Win, AnAdventureMapIsFinishedAndItsChestSavedAtTheWin) {
    LaunchOffline();
    Complete(Progress().GetLevelInfoByActivityAdventureID(1), 1);
    Progress().GetActivityAdventureInfo(1)->IsUnlock = true;
    WinAdventureLevel(1, 1);
    RestartAfterKill();
    EXPECT_TRUE(Progress().GetActivityAdventureInfo(1)->IsCompleted);
    EXPECT_TRUE(Progress().GetActivityAdventureInfo(2)->IsUnlock);
    // Stops the test here if the list is empty, as the next line reads its first element.
    ASSERT_EQ(Progress().AdventureBoxList.size(), 1);
    EXPECT_EQ(Progress().AdventureBoxList[0].BoxID, 1);

    Watch(GameModule::EventOnAdventureLevelComplete, "complete");
    Progress().IsNoADS = true;
    WinAdventureLevel(1, 1);
    // Winning the same level again gives a further chest, with the next number.
    EXPECT_EQ(Progress().AdventureBoxList.back().BoxID, 2);
    AwaitContinue();
    Shot("win-chest");
    EXPECT_TRUE(IsShown("RewardBox"));
    EXPECT_FALSE(IsShown("BtnAds") || IsShown("RewardLine"));
    // The chest is stored at the win, but this event waits until the player goes home.
    EXPECT_THAT(Raised, IsEmpty());
    ContinueHome();
    EXPECT_THAT(Raised, ElementsAre("complete"));
    EXPECT_THAT(ReportedEvents(), Contains("Activity_Chapter2_Unclock"));
}

TEST_F(Win, AnAdventureLevelOpensItsBranchesAndMayPayAKey) {
    LaunchOffline();
    const std::vector<LevelInfo*> levels = Progress().GetLevelInfoByActivityAdventureID(1);
    // Finds the first level whose IsMain is false. Its LevelLast names the levels that lead to it,
    // so winning one of those must open the branch.
    const LevelData& branch = *(*std::ranges::find(levels, false, [](const LevelInfo* level) {
                                   return level->Data->IsMain;
                               }))->Data;
    WinAdventureLevel(1, branch.LevelLast.front());
    EXPECT_THAT(Progress().unlockedBranchAdventureLevel, ElementsAre(branch.ID));
    // One level won does not finish the map, so the next map stays locked.
    EXPECT_FALSE(Progress().GetActivityAdventureInfo(2)->IsUnlock);
    HomeFlags::ReturnHome();

    const auto paysKey = std::ranges::find(levels, AdventureRewardType::Key, [](const LevelInfo* level) {
        return level->Data->AdventureReward;
    });
    ASSERT_NE(paysKey, levels.end());
    WinAdventureLevel(1, (*paysKey)->LevelIndex);
    AwaitContinue();
    Shot("win-key");
    EXPECT_TRUE(IsShown("RewardKey"));
    EXPECT_EQ(Client::Ins->Bag->AcquireItemInfo(ItemType::Key_AdventureBox)->Amount, 1);
}

class Rating : public Win {
protected:
    // Whether the prompt follows the win that makes `passed` in all.
    bool IsAskedAfter(int passed) {
        // The win below adds the last one: for 3 in all the count is set to 2.
        Progress().LevelPassTimes = passed - 1;
        // No interstitial is to cover it.
        Progress().PlayNum = 0;
        WinLevel(House);
        ContinueHome();
        Wait(0.5);
        return IsOpen("UI/EvaluationDialog");
    }
};

TEST_F(Rating, IsAskedForEveryThirdWinButOnceADayAndNotAfterALike) {
    LaunchOffline();
    EXPECT_FALSE(IsAskedAfter(2));
    ASSERT_TRUE(IsAskedAfter(3));
    Tap("BtnLater");
    // Six is a third win again, but the prompt has already been shown today.
    EXPECT_FALSE(IsAskedAfter(6));

    // Clears the mark of today's prompt, as if a new day had come. At 9 wins it is asked again.
    Progress().IsFirstPraise = false;
    ASSERT_TRUE(IsAskedAfter(9));
    // The stars are numbered from 0, so this is the fifth.
    Tap("Star4");
    Tap("BtnLike");
    EXPECT_THAT(HostCallNames(), Contains("review"));
    Progress().IsFirstPraise = false;
    // The mark was cleared and 12 is a third win, so only the like given above can hold the prompt
    // back.
    EXPECT_FALSE(IsAskedAfter(12));
}

TEST_F(Rating, OfFewerThanFiveStarsDoesNotLeadToTheStore) {
    LaunchOffline();
    ASSERT_TRUE(IsAskedAfter(3));
    Tap("Star3");
    Shot("rating");
    Tap("BtnLike");
    EXPECT_THAT(HostCallNames(), Not(Contains("review")));
    // Four stars settle the matter as well, though the store is not opened.
    EXPECT_TRUE(Progress().IsAlreadyPraise);
    EXPECT_FALSE(IsOpen("UI/EvaluationDialog"));
}

}  // namespace

}  // namespace tallygrid
