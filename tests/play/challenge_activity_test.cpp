/*
 * Plays the challenge section, whose levels lie on pages and have a selection and refresh events
 * of their own. LaunchWithWins starts from saved wins, and the section then selects a level by
 * itself, which the tests read through Selected. Pick chooses another tile, and the play button on
 * the tip starts it. The scenarios follow the selection from win to win, check the price of a
 * replay, and look at how the tip, the blinking tile and the locked pages behave.
 */
#include "engine/graphics/canvas.h"
#include "game/player/player_module.h"
#include "play/activity_fixture.h"

namespace tallygrid {
namespace {

using testing::HasSubstr;

constexpr int PageLevels = GameModule::MaxProLevelNum;
constexpr double SlideSeconds = 0.6;
constexpr const char* Play = "ChallengePage/CellTip/BtnPlay";
constexpr const char* Tip = "ChallengePage/CellTip";

class ChallengeActivity : public ActivityFixture {
protected:
    // With the levels 1 to `count` won, and the pages unlocked that follow from that.
    void LaunchWithWins(int count) {
        JObject levels;
        JObject pages;
        for (int id = 1; id <= count; ++id)
            levels.Set(id, JObject{{"isCompleted", true}, {"isRewarded", true}});
        // With 30 levels a page, 28 wins unlock page 1 only, while 30 wins unlock page 2 as well.
        for (int id = 1; id <= count / PageLevels + 1; ++id) pages.Set(id, JObject{{"IsUnlock", true}});
        LaunchAtSection("ChallengeSection", {{"LevelProInfo", levels}, {"ActivityProInfo", pages}});
    }

    void Pick(int tile) {
        // An open tip could lie over the next tile, so it is closed before that tile is tapped.
        if (IsShown(Tip)) {
            Tap("ChallengePage/CellTip/BtnCloseTip");
            LookBeforePressing();
        }
        Tap(fmt::format("Challenge{}", tile));
        Wait(SlideSeconds);
    }

    // Counts on through the pages: 31 is the tile Challenge1 of the second page.
    static int Selected() { return Progress().CurrentSelectLevelProIndex; }
    std::string TipText() { return TextOf("ChallengePage/CellTip/TxtLevelInfo"); }
};

TEST_F(ChallengeActivity, TheLastWinsOfAPageLeadIntoTheNext) {
    LaunchWithWins(PageLevels - 2);
    EXPECT_EQ(Selected(), 29);
    Pick(30);
    // A refresh must keep the level that was picked and not go back to 29, the first one still to
    // win.
    GameModule::EventOnRefreshPro.Trigger();
    EXPECT_EQ(Selected(), 30);
    PlayAndWin(Play);
    Shot("challenge-won");
    EXPECT_TRUE(IsShown("Challenge30/imgSuccess"));
    // Level 30 was won out of turn, so the selection returns to the one left on this page.
    EXPECT_EQ(Selected(), 29);

    PlayAndWin(Play);
    EXPECT_EQ(Selected(), 31);
    // Challenge1 now means level 31, which is why it has no mark although level 1 is won.
    EXPECT_FALSE(IsShown("ChallengePage/ObjLock") || IsShown("Challenge1/imgSuccess"));
    const int stamina = Client::Ins->Player->GetStamina();
    Tap(Play);
    Wait(0.2);
    Tap("BtnBack");
    Wait(SlideSeconds);
    Shot("challenge-second");
    // The price is taken once at the start, and leaving the board gives nothing back.
    EXPECT_EQ(Client::Ins->Player->GetStamina(), stamina - Progress().GetActivityProLevelData(31)->Consume);
    EXPECT_TRUE(IsShown("Challenge1/ObjContinue"));
    EXPECT_EQ(TextOf(Play), "Continue");

    Tap("ChallengeSection/Pager/BtnPrevious");
    Wait(SlideSeconds);
    EXPECT_TRUE(IsShown("Challenge29/imgSuccess"));
    EXPECT_FALSE(IsShown(Tip));
}

TEST_F(ChallengeActivity, AfterTheVeryLastWinTheTipNamesThePriceThatItCharges) {
    // One level of the second page is left. Once it is won there is nothing new to propose, and
    // the tip offers a replay.
    LaunchWithWins(2 * PageLevels - 1);
    PlayAndWin(Play);
    EXPECT_THAT(TipText(), HasSubstr("Reward: 1 diamond\nCost: 100 coins"));

    // Tries the price from both sides: 99 coins are refused, and 100 are accepted and leave 0.
    Coins().SetAmount(99, false);
    ExpectShortage(Play, "UI_GAME_TIP_GOLD_NOTENUOUGH");
    Coins().SetAmount(100, false);
    Tap(Play);
    EXPECT_TRUE(IsOpen("UI/GameBoard"));
    EXPECT_EQ(Coins().Amount, 0);
}

TEST_F(ChallengeActivity, TheTipKeepsClearOfItsTileAndStaysClosedOnceClosed) {
    LaunchWithWins(3);
    EXPECT_EQ(Selected(), 4);
    Shot("challenge-new");
    for (const int tile : {1, 6, 15, 16, 25, 30}) {
        Pick(tile);
        const Rect tip = Game().Find(Tip).Place;
        EXPECT_FALSE(tip.Overlaps(Game().Find(fmt::format("Challenge{}", tile)).Place)) << tile;
        // Holds only if the whole tip lies within the page.
        EXPECT_EQ(tip.Intersection(Game().Find("ChallengePage").Place), tip) << tile;
    }

    Tap("ChallengePage/CellTip/BtnCloseTip");
    // Neither refresh may bring back a tip that was closed.
    GameModule::EventOnRefreshSelectLevelPro.Trigger();
    GameModule::EventOnRefreshPro.Trigger();
    EXPECT_FALSE(IsShown(Tip));
}

// The cover over the chosen tile's ring fades out and in again every 0.6 s, in a few looks a second, and
// covers it for good once the tip is closed.
TEST_F(ChallengeActivity, TheChosenTileBlinksUntilItsTipIsClosed) {
    LaunchWithWins(3);
    const CanvasGroup& cover = Game().Find("Challenge4/Splash").Object->Require<CanvasGroup>();
    const auto coverOverARound = [&] {
        std::vector<float> alphas;
        // At 60 frames a second, 36 frames are the 0.6 s of one round, so both the dim and the
        // bright end come into view.
        for (int frame = 0; frame < 36; ++frame) {
            Game().RunFrames(1);
            alphas.push_back(cover.Alpha());
        }
        // For a range this returns copies of the two values, so they outlive the local vector.
        return std::ranges::minmax(alphas);
    };
    const auto [dimmest, brightest] = coverOverARound();
    // The bounds are loose because the alpha changes in steps and need not be seen at its
    // extremes.
    EXPECT_LT(dimmest, 0.4f);
    EXPECT_GT(brightest, 0.6f);

    Tap("ChallengePage/CellTip/BtnCloseTip");
    const auto [least, most] = coverOverARound();
    // Least and most both being 1 means that the cover was opaque in each of the 36 frames.
    EXPECT_EQ(least, 1);
    EXPECT_EQ(most, 1);
}

TEST_F(ChallengeActivity, LockedPagesSayWhyAndTakeNoTaps) {
    LaunchAtSection("ChallengeSection", {});
    Shot("challenge-locked");
    EXPECT_EQ(TextOf("ChallengePage/ObjLock"), "Levels left to unlock: 24");
    // Aims at the tile's place in the window, where the lock has to keep the tap from opening a
    // tip.
    Game().Tap(CenterOf("Challenge1"));
    EXPECT_FALSE(IsShown(Tip));

    // The second click comes too soon, and is dropped.
    Tap("ChallengeSection/Pager/BtnNext");
    Tap("ChallengeSection/Pager/BtnNext");
    Wait(SlideSeconds);
    EXPECT_EQ(TextOf("ChallengePage/ObjLock"), "Finish the previous page to unlock");
}

}  // namespace
}  // namespace tallygrid
