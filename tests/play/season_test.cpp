/*
 * Plays the adventure season through its three maps in two time zones, from the notice to the
 * closed section. PlayMap wins a map's levels one by one, making room for a chest beforehand and
 * following the guides when they come up. After the first map the test starts offline and
 * reconnects, after the second it buys keys, and play goes on from the state these leave behind.
 * At the end it stays away until the season is over.
 */
#include "client/core/client.h"
#include "engine/platform/device.h"
#include "engine/platform/wall_clock.h"
#include "game/items/bag_module.h"
#include "play/chest_fixture.h"

namespace tallygrid {
namespace {

using Status = LimitedTimeActivityStatus;

constexpr int Maps = 3;
constexpr int LevelsPerMap = GameModule::MaxAdventureLevelNum;

// A player who follows every proposal and guide, in the time zone given.
class WholeSeason : public ChestFixture, public testing::WithParamInterface<const char*> {
protected:
    // The two zones may run at once, and their pictures are kept apart.
    void Shot(const std::string& name) { ChestFixture::Shot(name + ZoneSuffix(GetParam())); }

    void PlayMap(int map) {
        for (int won = 0; won < LevelsPerMap; ++won) {
            SCOPED_TRACE(fmt::format("map {} after {} wins", map, won));
            // A win may bring a chest, so a slot is freed before the level is played, not after.
            if (!Progress().HasAdventureBoxPlace()) MakeRoom();
            if (won == LevelsPerMap / 2) Shot(fmt::format("season-map-{}", map));
            WinProposedLevel();
            Wait(3);
            if (IsOpen("UI/AdventureKeyGuideDialog")) FollowKeyGuide();
        }
        EXPECT_EQ(Progress().GetCompletedLevelNum(),
                  GameModule::UnLockActivityAdventureLevel + map * LevelsPerMap);
    }

    void MakeRoom() {
        if (Progress().AdventureStartsGuideProgress.empty()) return FollowSlotsGuide();
        // A chest that is already finished has no time left to wait for, hence the 0; the added 1
        // goes past the end. With 3600 left it stays away 3601, with -20 only 1.
        StayAway(std::max(Progress().AdventureBoxList[0].GetLeftTime(Progress().NetworkCurrentTime), 0.f) +
                 1);
        CollectFirstChest();
    }

    void FollowSlotsGuide() {
        Tap("AdventureTip/BtnPlay");
        ASSERT_TRUE(IsOpen("UI/AdventureStartGameGuideBoard"));
        Tap("Slot0/obj_BtnOpen");
        Wait(0.5);
        Tap("obj_AdsButton");
        Wait(7);
        CollectFirstChest();
        Tap("Node3");
        Wait(0.6);
    }

    void FollowKeyGuide() {
        Shot("season-key-guide");
        Game().Tap(CenterOf("GuideMask/Rim"));
        Wait(1);
        Tap("BtnUseKey");
        LeaveOpenedChest();
    }

    void CollectFirstChest() {
        Tap("Slot0/obj_BtnOpen");
        LeaveOpenedChest();
    }

    void LeaveOpenedChest() {
        Wait(3.5);
        Tap("obj_ExitArea");
        Wait(0.5);
    }

    void BuyKeysAndChests() {
        const int keys = Client::Ins->Bag->KeyCount();
        Tap("BtnBuyKey");
        Wait(0.4);
        Buy("Slot3/BtnBuy");
        LeaveOpenedChest();
        EXPECT_THAT(Screens(), testing::ElementsAre("UI/MainBoard", "UI/TopPanel"));
        // The keys were counted before the purchase, so 7 is what it must add, both on screen and
        // in the save.
        EXPECT_EQ(TextOf("txt_KeyNum"), fmt::format("x{}", keys + 7));
        EXPECT_EQ(Saved(ItemType::Key_AdventureBox), keys + 7);
    }

    void StartOfflineAndReconnect() {
        Options.IsOffline = true;
        Restart();
        // Only the launch above is to be offline; the running game stays so until
        // device::SetNetworkReachable below.
        Options.IsOffline = false;
        OpenActivityPage();
        Shot("season-offline");
        EXPECT_EQ(TextOf("TxtAdventureCountDownTime"), "----");
        EXPECT_TRUE(IsCovered("AdventureTip/BtnPlay"));

        device::SetNetworkReachable(true);
        Wait(2.1);
        EXPECT_FALSE(IsShown("OfflineLockBG"));
        EXPECT_THAT(TextOf("TxtAdventureCountDownTime"), testing::StartsWith("6d"));
    }
};

TEST_P(WholeSeason, IsPlayedFromTheNoticeToTheSettlement) {
    wall_clock::SetTimeZone(GetParam());
    LaunchInSeason();
    for (int map = 1; map <= Maps; ++map) {
        // A failed ASSERT in PlayMap leaves only that function; this macro ends the whole test, so
        // that later maps do not pile up failures.
        ASSERT_NO_FATAL_FAILURE(PlayMap(map));
        if (map == 1) StartOfflineAndReconnect();
        if (map == 2) BuyKeysAndChests();
    }
    Shot("season-done");
    EXPECT_FALSE(IsShown("AdventureTip"));
    EXPECT_EQ(Progress().AdventureKeyGuideState, 2);

    StayAway(Progress().ActivityAdventureLeftTime + 1);
    Wait(0.5);
    EXPECT_EQ(TextOf("TxtAdventureCountDownTime"), "0m 0s");
    Tap("BtnReceive");
    Wait(1);
    Shot("season-closed");
    EXPECT_EQ(Progress().ActivityAdventureStatus, Status::Closed);
    EXPECT_FALSE(IsShown("AdventureSection"));
    // Killed this time, the game must find the settled season in what was already saved.
    RestartAfterKill();
    EXPECT_EQ(Progress().ActivityAdventureStatus, Status::Closed);
}

INSTANTIATE_TEST_SUITE_P(In, WholeSeason, testing::Values("UTC", "Asia/Shanghai"));

}  // namespace
}  // namespace tallygrid
