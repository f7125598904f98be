/*
 * Takes the limited-time adventure season from its offer through opening, pause and end to its
 * closing, by moving the clock and switching the network. Time passes in two ways: RunFor lets the
 * running game tick, while Skip moves the clock without the game noticing until it restarts or
 * resumes. The season is measured against a saved end time, so seconds spent away, paused or
 * offline count like any others. Chests share that life and are cleared with it.
 */
#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "game/progress/game_module.h"
#include "support/game_fixture.h"

namespace tallygrid {
namespace {

using Status = LimitedTimeActivityStatus;

// Seven days of 86400 seconds, the full length of a season.
constexpr int Week = 604800;

class SeasonTest : public GameFixture {
protected:
    SeasonTest() { StartClient(); }

    static Status Season() { return Game().ActivityAdventureStatus; }

    // The check settles the status first, and the follow-up then works from it, so the two calls
    // must stay in this order.
    static void ComeHome() {
        Game().CheckActivityAdventureStatus();
        Game().DoAfterCheckActivityAdventureStatus();
    }

    // The time passes while no game runs, and the network is switched before the new start, so the
    // first reading of the clock already meets the chosen state.
    void ReturnAfter(double seconds, bool isOnline = true) {
        QuitGame();
        Skip(seconds);
        device::SetNetworkReachable(isOnline);
        StartClient();
    }
};

TEST_F(SeasonTest, ItIsOfferedOnlineAfterFiveLevelsOfAnyKind) {
    // Four won levels are one short of the offer.
    for (int level = 1; level <= 4; ++level) Game().GetLevelInfo(level)->isCompleted = true;
    ComeHome();
    EXPECT_EQ(Season(), Status::Unopened);

    // The fifth win is of another kind, which shows that the kinds are added together.
    Game().GetActivityPictureLevelInfo(1)->isCompleted = true;
    ComeHome();
    EXPECT_EQ(Season(), Status::PreOpened);
    device::SetNetworkReachable(false);
    ComeHome();
    EXPECT_EQ(Season(), Status::Unopened);
    EXPECT_EQ(GameUi->NoticeCount, 1);
}

TEST_F(SeasonTest, ItCountsDownAcrossRunsEndsAndStaysClosed) {
    Game().ActivityAdventureStart();
    EXPECT_TRUE(Game().GetActivityAdventureInfo(1)->IsUnlock);
    Game().AddOneAdventureBox(2);
    Bag().AddItem(ItemType::Key_AdventureBox, 2);

    // Ten seconds remain. The watches are set after the restart so that they hear only the new
    // run.
    ReturnAfter(Week - 10);
    const auto& ticks = Watch(GameModule::EventOnRefreshAdventureCountDownTime);
    const auto& settlements = Watch(GameModule::EventOnAdventureSettleAccounts);
    // Four whole seconds give four ticks and leave 10 - 4 = 6. The extra 0.3 keeps the count clear
    // of a second's edge.
    RunFor(4.3f);
    EXPECT_EQ(Game().ActivityAdventureLeftTime, 6);
    EXPECT_EQ(ticks.size(), 4);
    EXPECT_EQ(GameUi->ChestRefreshCount, 4);
    EXPECT_LT(Game().AdventureBoxList.at(0).GetLeftTime(Game().NetworkCurrentTime), 0);

    // The run is now 13.3 seconds long, over three past the end, yet the return home and the
    // settlement must each happen once.
    RunFor(9);
    EXPECT_EQ(Season(), Status::Ended);
    EXPECT_EQ(GameUi->ReturnCount, 1);
    EXPECT_EQ(settlements.size(), 1);

    Game().ClearAllBoxAndKeyOnEnd();
    EXPECT_EQ(Game().GetActivityAdventureInfo(1), nullptr);
    // The cleared adventure has no record until a restart, which builds it again, locked. A
    // further week must not reopen the season.
    ReturnAfter(Week);
    ComeHome();
    EXPECT_EQ(Season(), Status::Closed);
    EXPECT_TRUE(Game().AdventureBoxList.empty());
    EXPECT_EQ(Amount(ItemType::Key_AdventureBox), 0);
    EXPECT_FALSE(Game().GetActivityAdventureInfo(1)->IsUnlock);
}

TEST_F(SeasonTest, AwayFromHomeTheSettlementWaits) {
    Game().ActivityAdventureStart();
    ReturnAfter(Week + 500);
    const auto& settlements = Watch(GameModule::EventOnAdventureSettleAccounts);
    // The end is noticed on a tick, but the settlement is held back while the player is elsewhere.
    GameUi->IsAtHome = false;
    RunFor(1.1f);
    EXPECT_EQ(Season(), Status::Ended);

    GameUi->IsAtHome = true;
    // Being at home is not enough: with the shop menu open, ending the season still settles
    // nothing.
    Game().CurrentMenuType = MenuType::Shop;
    Game().ActivityAdventureEnd();
    EXPECT_TRUE(settlements.empty());
    ComeHome();
    EXPECT_EQ(settlements.size(), 1);
    // The player came home unprompted, so no return was forced.
    EXPECT_EQ(GameUi->ReturnCount, 0);
}

TEST_F(SeasonTest, AnOfflineStartPausesItUntilTheNetworkIsBack) {
    Game().ActivityAdventureStart();
    ReturnAfter(1000, false);
    RunFor(2.1f);
    EXPECT_EQ(Season(), Status::Pause);
    EXPECT_EQ(GameUi->ChestPauseCount, 2);

    device::SetNetworkReachable(true);
    RunFor(1);
    EXPECT_EQ(Season(), Status::Opening);
    // The pause does not stretch the season: 1000 seconds away, about 2 offline and 1 online leave
    // Week - 1003, give or take one.
    EXPECT_NEAR(Game().ActivityAdventureLeftTime, Week - 1003, 1);
}

TEST_F(SeasonTest, ResumingByComingHomeDoesNotEndIt) {
    Game().ActivityAdventureStart();
    ReturnAfter(1000, false);
    device::SetNetworkReachable(true);
    const auto& keyGuides = Watch(GameModule::EventOnAdventureKeyGuide);
    // Here the visit home resumes the season, not a tick, and must neither end it nor show the key
    // guide twice.
    ComeHome();
    RunFor(2);
    EXPECT_EQ(Season(), Status::Opening);
    EXPECT_NEAR(Game().ActivityAdventureLeftTime, Week - 1002, 1);
    EXPECT_EQ(keyGuides.size(), 1);
}

TEST_F(SeasonTest, ComingBackFromTheBackgroundReadsTheClockOnce) {
    Game().ActivityAdventureStart();
    const auto& resumes = Watch(GameModule::EventOnResumeActivityAdventure);
    Game().OnApplicationPause(true);
    // Doubled pause and resume calls must count as one pair, so the hour is taken off once.
    Game().OnApplicationPause(true);
    Skip(3600);
    Game().OnApplicationPause(false);
    Game().OnApplicationPause(false);
    EXPECT_EQ(resumes.size(), 1);
    EXPECT_EQ(Game().ActivityAdventureLeftTime, Week - 3600);
}

TEST_F(SeasonTest, ChestsFillTheirSlotsAndTheirRemovalIsSavedInItsFrame) {
    // Two slots are open at first, so the third chest is refused. The VIP slot then takes kind 4,
    // and the last chest is refused again, leaving 1, 2, 4.
    for (const int kind : {1, 2, 3}) Game().AddOneAdventureBox(kind);
    EXPECT_EQ(Game().AdventureBoxList.size(), 2);
    Game().IsVipGirdUnlock = true;
    for (const int kind : {4, 1}) Game().AddOneAdventureBox(kind);
    EXPECT_EQ(Game().AdventureBoxList.size(), 3);

    const auto& changes = Watch(GameModule::EventOnRefreshAdventureBox);
    const auto& redraws = Watch(GameModule::EventOnRefreshAdventureBoxGrid);
    // Slots count from 0, so of three chests 3 and -1 name none. Only slot 1 changes the list, to
    // 1, 4, though each call redraws the grid.
    for (const int slot : {3, -1, 1}) Game().RemoveOneAdventureBox(slot);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(redraws.size(), 3);
    EXPECT_EQ(SaveAfterFrame().Get("ModGame.AdventureBoxList.1.BoxID").AsInt(), 4);

    Game().ClearAllBoxAndKeyOnEnd();
    EXPECT_TRUE(SaveAfterFrame().Get("ModGame.AdventureBoxList").IsNone());
}

}  // namespace
}  // namespace tallygrid
