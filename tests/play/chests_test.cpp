/*
 * Follows chests from being won to being paid out: by waiting, by watching videos, by spending a
 * key, across restarts, offline, and in the VIP slot. Each test starts at the chest row with 200
 * coins and 50 diamonds, and GiveChest adds chests in order, each with its waiting time in
 * seconds. TapChest opens a chest or its waiting dialog, and Collect closes the reward. Expected
 * purses are those starting amounts plus the rewards given in the test.
 */
#include "engine/platform/device.h"
#include "game/player/player_module.h"
#include "play/chest_fixture.h"

namespace tallygrid {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::StartsWith;

constexpr const char* WaitDialog = "UI/AdventureOpenBoxDialog";
constexpr const char* RewardDialog = "UI/AdventureBoxRewardDialog";
constexpr double ShowSeconds = 2.8;

class ChestsTest : public ChestFixture {
protected:
    void SetUp() override { LaunchAtChestRow(); }

    void TapChest(std::string_view slot) {
        Tap(fmt::format("{}/obj_BtnOpen", slot));
        Wait(0.4);
    }

    void Collect() {
        // The area that closes the reward is not there until the show has run, so a tap before
        // that would find nothing.
        Wait(ShowSeconds);
        Tap("obj_ExitArea");
    }
};

TEST_F(ChestsTest, AChestWaitsAcrossARestartAndPaysOnce) {
    GiveChest(1, 300, {40, 2});
    GiveChest(4, 10800, {400, 20});
    Restart();
    OpenActivityPage();
    Wait(1);
    // A second or more of the 300 has passed since the chest was won, so the display is just below
    // five minutes.
    EXPECT_THAT(TextOf("Slot0/obj_BtnOpen/Countdown"), StartsWith("04:5"));
    EXPECT_THAT(TextOf("Slot1/obj_BtnOpen/Countdown"), StartsWith("02:59:5"));

    StayAway(300);
    EXPECT_TRUE(IsShown("Slot0/obj_BtnOpen/Ready"));
    Shot("chest-row");
    TapChest("Slot0");
    EXPECT_FALSE(IsShown("obj_ExitArea"));
    Wait(ShowSeconds);
    Shot("chest-reward");
    // The second tap must not pay again: 200 + 40 coins and 50 + 2 diamonds.
    TapTwice("obj_ExitArea");
    ExpectSavedPurse(240, 52, 0);
    EXPECT_EQ(SavedChests(), 1);
    EXPECT_THAT(Events(), Contains("Ordinary_Chest_Open CD"));
    EXPECT_THAT(Screens(), ElementsAre("UI/MainBoard", "UI/TopPanel"));

    Wait(1);
    // The other chest has moved up into the first slot and has waited through the same 300
    // seconds, from 3:00:00 to below 2:55:00.
    EXPECT_THAT(TextOf("Slot0/obj_BtnOpen/Countdown"), StartsWith("02:54"));
    EXPECT_TRUE(IsShown("Slot1/obj_BtnCannotOpen"));
}

TEST_F(ChestsTest, VideosShortenTheLastHalfHour) {
    GiveChest(3, 3600, {160, 0});
    TapChest("Slot0");
    // An hour is left, too long for videos. After 2500 seconds 1100 are left, which is within the
    // half hour.
    EXPECT_FALSE(IsShown("obj_AdsButton"));
    StayAway(2500);
    Shot("chest-wait");

    SkipVideo("obj_AdsButton");
    // A skipped video takes nothing off the wait.
    EXPECT_EQ(Progress().AdventureBoxList[0].OpenTime, 3600);
    // Reads off the earlier events, so that those below belong to the video watched to its end.
    Events();
    WatchVideo("obj_AdsButton");
    EXPECT_THAT(Events(),
                IsSupersetOf({"Ad_Reward_Any_Click AdventureBox MainPage", "Ad_Reward_CD_Click",
                              "Ad_Reward_Any_Finish AdventureBox MainPage", "Ad_Reward_CD_Finish"}));
    // One video takes off 600 seconds, and this is saved at once.
    EXPECT_EQ(SaveFile().Get("ModGame.AdventureBoxList.0.OpenTime").OptFloat(), 3000);
    // Brings the wait down to 2400 seconds. More than 2500 have passed, so the chest is ready and
    // the dialog closes.
    WatchVideo("obj_AdsButton");
    Wait(1.5);
    EXPECT_FALSE(IsOpen(WaitDialog));

    TapChest("Slot0");
    Collect();
    ExpectSavedPurse(360, 50, 0);
    EXPECT_THAT(Events(), Contains("Premium_Chest_Open Ads"));
}

TEST_F(ChestsTest, AVideoCountsForItsOwnChestWhereverThatHasGone) {
    GiveChest(1, 300, {40, 2});
    GiveChest(2, 1200, {80, 4});
    TapChest("Slot1");
    Tap("obj_AdsButton");
    // The watched chest moves from index 1 to 0 while its video plays, and the 600 seconds must
    // still come off that chest: 1200 becomes 600.
    Progress().RemoveOneAdventureBox(0);
    GiveChest(3, 3600, {160, 8});
    Wait(6);
    EXPECT_EQ(Progress().AdventureBoxList[0].OpenTime, 600);
    EXPECT_THAT(TextOf("txt_Time"), StartsWith("09:5"));

    Tap("obj_AdsButton");
    // Now the watched chest itself goes. The dialog closes, and the chest that takes its place
    // keeps its full wait.
    Progress().RemoveOneAdventureBox(0);
    Wait(6);
    EXPECT_FALSE(IsOpen(WaitDialog));
    EXPECT_EQ(Progress().AdventureBoxList[0].OpenTime, 3600);
}

TEST_F(ChestsTest, AKeyIsSpentOnceAndItsChestSurvivesAKill) {
    GiveChest(4, 10800, {400, 20});
    AddKeys(2);
    TapChest("Slot0");
    // Two keys are held and the button is hit twice, but one key is spent.
    TapTwice("BtnUseKey");
    EXPECT_TRUE(IsOpen(RewardDialog));
    EXPECT_EQ(TextOf("txt_KeyNum"), "x1");
    Wait(ShowSeconds);
    EXPECT_EQ(TextOf("Reward_Gold/Amount"), "+800");

    // Killed before the reward is collected: the spent key is saved, the coins and diamonds are
    // not yet paid, and the chest is still there to be opened.
    RestartAfterKill();
    OpenActivityPage();
    Wait(1);
    ExpectSavedPurse(200, 50, 1);
    TapChest("Slot0");
    Collect();
    EXPECT_THAT(Events(), Contains("Deluxe_Chest_Open Keys"));
    RestartAfterKill();
    // The doubled reward is paid once: 200 + 800 coins and 50 + 40 diamonds.
    ExpectSavedPurse(1000, 90, 1);
    EXPECT_EQ(SavedChests(), 0);
}

TEST_F(ChestsTest, WithoutAKeyTheShopOpensAndTheGuideThenLeadsBack) {
    // Undoes what the launch set, so that the guide is still to come.
    Progress().AdventureKeyGuideState = 0;
    GiveChest(3, 3600, {160, 8});
    TapChest("Slot0");
    Tap("BtnUseKey");
    Wait(0.4);
    EXPECT_FALSE(IsOpen(WaitDialog));
    EXPECT_TRUE(IsTextShown("You have no keys"));
    Buy("Slots/Slot0/BtnBuy");
    Wait(0.4);
    EXPECT_EQ(TextOf("txt_KeyNum"), "x1");

    Tap("BtnBuyKey");
    Wait(0.4);
    Game().Key("Escape");
    Wait(1);
    ASSERT_TRUE(IsOpen("UI/AdventureKeyGuideDialog"));
    TapChest("Slot0");
    EXPECT_FALSE(IsOpen("UI/AdventureKeyGuideDialog"));
    EXPECT_TRUE(IsShown("KeyGuide_Finger"));
    Wait(0.4);
    Shot("chest-key-hint");

    Game().Key("Escape");
    Wait(0.4);
    TapChest("Slot0");
    // The finger points at the key button only the first time.
    EXPECT_FALSE(IsShown("KeyGuide_Finger"));
}

TEST_F(ChestsTest, OfflineTheCountdownIsHiddenButRunsOn) {
    GiveChest(2, 1200, {80, 4});
    device::SetNetworkReachable(false);
    StayAway(600);
    // The time is unknown to the player while offline, and the chest can't be opened.
    EXPECT_EQ(TextOf("Slot0/obj_BtnOpen/Countdown"), "--:--");
    EXPECT_TRUE(IsCovered("Slot0/obj_BtnOpen"));

    device::SetNetworkReachable(true);
    Wait(2.5);
    // The 600 seconds spent offline count: of 1200, a little under 600 remain.
    EXPECT_THAT(TextOf("Slot0/obj_BtnOpen/Countdown"), StartsWith("09:5"));
}

TEST_F(ChestsTest, TheThirdSlotIsAVipsAndOutlastsTheWeekUntilEmptied) {
    Tap("obj_BtnBuyVip");
    Wait(0.4);
    Buy("VipDialog/Content/BtnBuy");
    Wait(0.5);
    Shot("chest-vip");
    Tap("obj_BtnUnlock");
    EXPECT_TRUE(SaveFile().Get("ModGame.IsVipGirdUnlock").OptBool());
    // Three chests that need no wait fill the two common slots and the VIP one.
    for (int kind = 1; kind <= 3; ++kind) GiveChest(kind, 0, {10, 1});
    // The chest's button stands where the unlocking one was, and a tap at once would be a double click.
    Wait(0.3);

    Client::Ins->Player->IsVip = false;
    // Ends the VIP time by hand. The chest in that slot must still open and pay.
    GameModule::EventOnChangeVip.Trigger(false);
    TapChest("vipGrid_Unlock");
    Collect();
    // Only now that the slot is empty does it go back to being for sale.
    EXPECT_TRUE(IsShown("obj_BtnBuyVip"));
    // The first two chests still fill the common slots, so there is no room for another.
    EXPECT_FALSE(Progress().HasAdventureBoxPlace());
}

}  // namespace
}  // namespace tallygrid
