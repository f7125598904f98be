/*
 * Plays the picture activity, where each level won gives a piece that the player drags onto its
 * mask. The save keeps the number of pieces placed and whether one is waiting, so a test can start
 * midway by seeding these two values. Most steps go through real taps and drags, and the results
 * are read from the labels, the colours of the masks and the save. Kills between paying, winning
 * and placing show that each of these steps is already on disk when it is done.
 */
#include "activities/picture/activity_picture_cell.h"
#include "game/player/player_module.h"
#include "play/activity_fixture.h"

namespace tallygrid {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr int Pieces = 9;
constexpr int ReplayCoins = 680;
// A piece rides so many window pixels above the finger.
constexpr Vec2 Lift{0, 50};

class PictureActivity : public ActivityFixture {
protected:
    // `state` is merged over that of the first picture, which is unlocked.
    void LaunchAtPicture(const JObject& state = {}) {
        // The caller's keys win over this one. A state of HasChip and FinishLevelNum 2 gives an
        // unlocked picture with two pieces placed and the third waiting.
        JObject first{{"IsUnlock", true}};
        first.Merge(state);
        LaunchAtSection("PictureSection", {{"ActivityPictureInfo", JObject{{"1", first}}}});
    }

    // The finger must be below the mask for the piece to be on it: for a mask centred at y 300 it
    // goes to y 350.
    Vec2 AimAt(int mask) { return CenterOf(fmt::format("PictureMask{}", mask)) + Lift; }
    void DropOn(int mask) { Drag(CenterOf("puzzleItem"), AimAt(mask)); }
    Graphic& GraphicOf(std::string_view path) { return Game().Find(path).Object->Require<Graphic>(); }
    JObject SavedPicture() {
        return SaveFile().Get("ModGame.ActivityPictureInfo").AsObject()["1"].AsObject();
    }
};

TEST_F(PictureActivity, AWholePictureIsWonPlacedSharedAndReplayed) {
    LaunchAtPicture();
    Shot("picture-new");
    for (int piece = 1; piece <= Pieces; ++piece) {
        ASSERT_EQ(TextOf("text_FinishLevelNum"), fmt::format("{}/9", piece - 1));
        PlayAndWin("BtnStart");
        EXPECT_FALSE(IsShown("puzzleTip"));
        EXPECT_EQ(IsShown("Easel/GuideFinger"), piece == 1);
        if (piece == 1 || piece == 5) Shot(fmt::format("picture-piece-{}", piece));
        DropOn(piece);
        EXPECT_FALSE(IsShown(fmt::format("PictureMask{}", piece)));
    }
    Shot("picture-complete");
    EXPECT_EQ(TextOf("pictureFinishNum"), "1\\2");
    Tap("BtnSharePicture");
    EXPECT_THAT(Game().TakeHostCalls().ToString(), HasSubstr("I finished a whole picture"));

    // Exactly the price, so a balance of 0 afterwards means that one replay was paid for.
    Coins().SetAmount(ReplayCoins, false);
    Tap("BtnReplayPicture");
    Wait(0.5);
    Shot("picture-replay");
    EXPECT_EQ(TextOf("tipText"), "Spend 680 coins to play Balloon Festival again from the start?");
    // Looked up once, because the first tap already starts the replay. The second tap lands on the
    // same spot and must neither charge again nor leave a dialog open.
    const Vec2 confirm = CenterOf("BtnConfirmReplay");
    Game().Tap(confirm);
    EXPECT_EQ(SavedPicture()["FinishLevelNum"].OptInt(-1), 0);
    Game().Tap(confirm);
    Wait(0.5);
    EXPECT_THAT(Screens(), testing::Not(Contains(HasSubstr("Dialog"))));
    EXPECT_EQ(Coins().Amount, 0);
    EXPECT_EQ(TextOf("pictureFinishNum"), "0\\2");
    EXPECT_TRUE(IsShown("PictureMask1") && IsShown("PictureMask9"));
    EXPECT_THAT(TextOf("text_LevelInfo"), HasSubstr("Reward: 1 diamond\nCost: Free"));

    // With no diamonds held, the level can be started only if it is free, as the label says.
    SetStamina(0);
    PlayAndWin("BtnStart");
    DropOn(1);
    EXPECT_EQ(TextOf("text_FinishLevelNum"), "1/9");

    RestartAfterKill();
    ShowSection("PictureSection");
    Shot("picture-second");
    // The second picture stays unlocked although the first one, whose completion it waits for, has
    // been reset by the replay.
    EXPECT_EQ(TextOf("text_Title"), "Lighthouse Bay");
    EXPECT_TRUE(IsShown("BtnStart") && IsShown("PictureMask16"));
}

TEST_F(PictureActivity, ALevelIsPaidOnceAndItsPieceSurvivesAKill) {
    LaunchAtPicture();
    const int cost = Progress().GetActivityPictureLevelData(1)->Consume;
    // One diamond short must be refused; the exact cost below must be accepted and leave 0.
    SetStamina(cost - 1);
    ExpectShortage("BtnStart", "UI_GAME_TIP_DIAMOND_NOTENUOUGH");

    SetStamina(cost);
    Tap("BtnStart");
    RestartAfterKill();
    ShowSection("PictureSection");
    EXPECT_EQ(Client::Ins->Player->GetStamina(), 0);
    EXPECT_EQ(TextOf("BtnStart"), "Continue");

    // Nothing is left to pay with, so continuing works only because the payment was saved before
    // the kill.
    Tap("BtnStart");
    Wait(0.2);
    SolveLevel();
    AwaitContinue();
    // Killed after the win but before the player continues, so the piece must have been saved with
    // the win itself.
    RestartAfterKill();
    ShowSection("PictureSection");
    DropOn(1);
    EXPECT_EQ(SavedPicture()["FinishLevelNum"].OptInt(), 1);
    EXPECT_FALSE(SavedPicture()["HasChip"].OptBool());
}

TEST_F(PictureActivity, APieceCountsOnlyOnItsOwnMaskAndFromTheFingerThatHoldsIt) {
    // Two pieces are placed, so the waiting one is the third and belongs on mask 3.
    LaunchAtPicture({{"HasChip", true}, {"FinishLevelNum", 2}});
    const Vec2 home = CenterOf("puzzleItem");
    Game().Down(0, home);
    Game().Down(1, home);
    // A mask lights up under the piece even when it is the wrong one; letting go there sends the
    // piece home.
    Game().Move(0, AimAt(4));
    Shot("picture-drag");
    EXPECT_NE(GraphicOf("PictureMask4").GetColor(), Color::White());
    // The second finger is over the right mask when it lifts, but it does not hold the piece, so
    // nothing is placed.
    Game().Move(1, AimAt(3));
    Game().Up(1);
    Game().Up(0);
    EXPECT_EQ(CenterOf("puzzleItem"), home);
    EXPECT_EQ(GraphicOf("PictureMask4").GetColor(), Color::White());
    EXPECT_EQ(TextOf("text_FinishLevelNum"), "2/9");

    // The hand fades out at the end of each round, and must come back for the next.
    float least = 1;
    // Waits up to 40 steps of 0.05 seconds, or 2 seconds, for the hand to fade below 0.2.
    for (int step = 0; step < 40 && least > 0.2f; ++step) {
        Wait(0.05);
        least = GraphicOf("Easel/GuideFinger").Alpha();
    }
    Wait(0.6);
    EXPECT_EQ(GraphicOf("Easel/GuideFinger").Alpha(), 1);

    const Rect mask = Game().Find("PictureMask3").Place;
    // Puts the piece one pixel inside the far corner of the mask, which must still count as a hit.
    Drag(home, mask.Max - Vec2(1) + Lift);
    EXPECT_EQ(TextOf("text_FinishLevelNum"), "3/9");
}

TEST_F(PictureActivity, UnderTheMouseThePieceSitsAtThePointerAndDropsThere) {
    LaunchAtPicture({{"HasChip", true}, {"FinishLevelNum", 2}});
    const Vec2 home = CenterOf("puzzleItem");
    const Rect mask = Game().Find("PictureMask3").Place;
    const Vec2 below{mask.Center().x, mask.Max.y + 2};
    const Vec2 withinTop{mask.Center().x, mask.Min.y + 1};
    struct Case {
        bool FromMouse;
        // Where the piece is to sit.
        Vec2 Place;
        bool Hits;
    };
    // The hit comes last because it uses up the piece. The misses send it home, ready for the next
    // case.
    for (const auto& [fromMouse, place, hits] :
         {Case{false, below, false}, Case{true, below, false}, Case{true, withinTop, true}}) {
        SCOPED_TRACE(fromMouse ? "mouse" : "finger");
        Game().UseMouse(fromMouse);
        Game().Down(0, home);
        // A finger needs the lift to bring the piece to the same place, while the mouse pointer is
        // the place itself.
        Game().Move(0, place + (fromMouse ? Vec2(0) : Lift));
        EXPECT_LT(Length(CenterOf("puzzleItem") - place), 1);
        EXPECT_EQ(GraphicOf("PictureMask3").GetColor() != Color::White(), hits);
        Game().Up(0);
        EXPECT_EQ(TextOf("text_FinishLevelNum"), hits ? "3/9" : "2/9");
    }
    EXPECT_EQ(SavedPicture()["FinishLevelNum"].OptInt(), 3);
}

TEST_F(PictureActivity, AReplayThatIsDeclinedOrTooDearChangesNothing) {
    LaunchAtPicture({{"IsCompleted", true}, {"FinishLevelNum", Pieces}});
    Coins().SetAmount(ReplayCoins - 1, false);
    Tap("BtnReplayPicture");
    Wait(0.5);
    ExpectShortage("BtnConfirmReplay", "UI_GAME_TIP_GOLD_NOTENUOUGH");
    Tap("BtnCancelReplay");
    Wait(0.5);
    EXPECT_EQ(Coins().Amount, ReplayCoins - 1);
    EXPECT_TRUE(IsShown("BtnReplayPicture"));
}

TEST_F(PictureActivity, LockedPicturesSayWhyAndQuickClicksAreAllPlayed) {
    LaunchAtSection("PictureSection", {});
    Shot("picture-locked");
    EXPECT_EQ(TextOf("text_Lock"), "Levels left to unlock: 12");
    EXPECT_FALSE(IsShown("BtnStart"));

    // The clicks come without a wait between them, and must end on the second picture.
    for (int click = 0; click < 3; ++click) Tap("PictureSection/Pager/BtnNext");
    Wait(1);
    EXPECT_EQ(TextOf("text_Lock"), "Finish Balloon Festival to unlock");
}

TEST_F(PictureActivity, AViewThatIsGivenAnotherPictureRefitsItsMasksAndStillCreditsTheWin) {
    LaunchAtPicture();
    auto& page = *Game().Find("Easel").Object->GetComponentInParent<ActivityPictureCell>();
    Tap("BtnStart");
    Wait(0.2);
    // The page now shows the second picture while a level of the first is being played. The win
    // must go to the picture whose level was started.
    page.UpdateCell(1, Progress().GetActivityPictureData(2));
    EXPECT_EQ(page.Masks().Object().ChildCount(), 16);
    SolveLevel();
    ContinueHome();
    EXPECT_TRUE(Progress().GetActivityPictureInfo(1)->HasChip);
    EXPECT_FALSE(Progress().GetActivityPictureInfo(2)->HasChip);

    page.UpdateCell(0, Progress().GetActivityPictureData(1));
    // Going from 16 masks back to 9 is counted a frame later, whereas the growth above is counted
    // at once.
    Game().RunFrames(1);
    EXPECT_EQ(page.Masks().Object().ChildCount(), Pieces);
}

}  // namespace
}  // namespace tallygrid
