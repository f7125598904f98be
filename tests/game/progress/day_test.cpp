/*
 * Checks when a new day begins and how playing time is counted. The day tests first use up what a
 * day grants and then look for it to be restored. Clock changes stand in for nights, closed
 * periods and a clock set back.
 */
#include <gmock/gmock.h>

#include "engine/platform/wall_clock.h"
#include "game/progress/game_module.h"
#include "support/game_fixture.h"

namespace tallygrid {
namespace {

class DayTest : public GameFixture {
protected:
    // Moves all three daily values away from their fresh state; otherwise IsDayFresh could hold
    // without any reset.
    static void UseUpTheDay() {
        Game().IsFirstPraise = true;
        GameModule::SetFirstInEachTime(false);
        Player().SetLeftGetFreeDiamondTimes(0);
    }

    static bool IsDayFresh() {
        return !Game().IsFirstPraise && GameModule::FirstInEachTime() &&
               Player().LeftGetFreeDiamondTimes() == 10;
    }
};

class DayInZoneTest : public DayTest, public testing::WithParamInterface<const char*> {};

// In Berlin, 30 March 2025 has 23 hours.
TEST_P(DayInZoneTest, EachLocalMidnightBeginsOneNewDay) {
    wall_clock::SetTimeZone(GetParam());
    HoldAtLocal(DateTime(2025, 3, 29, 12));
    StartClient();
    for (const int day : {29, 30, 31}) {
        // Watched anew for each date, so the list holds the events of one midnight.
        const auto& days = Watch(GameModule::EventOnTomorrow);
        UseUpTheDay();
        HoldAtLocal(DateTime(2025, 3, day, 23, 59, 55));
        // Four seconds lead to 23:59:59, still the old day; eight more lead to 00:00:07.
        RunFor(4);
        EXPECT_TRUE(days.empty());
        RunFor(8);
        EXPECT_EQ(days.size(), 1);
        EXPECT_TRUE(IsDayFresh());
        // The next deadline must already be on disk, or a restart could begin the same day again.
        EXPECT_EQ(ReadSave().Get("ModGame.TodayTime235959").AsLong(), Game().TodayTime235959);
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, DayInZoneTest, testing::Values("UTC", "Asia/Shanghai", "Europe/Berlin"));

TEST_F(DayTest, ADayThatPassedWhileClosedCountsButAClockSetBackDoesNot) {
    StartClient();
    UseUpTheDay();
    // Neither going back a day nor returning to the same day counts as a new one.
    Skip(-86400);
    EXPECT_FALSE(Game().isTomorrow());
    Skip(86400);
    EXPECT_FALSE(Game().isTomorrow());

    QuitGame();
    Skip(86400);
    StartClient();
    // The missed day is noticed while the client runs, so some time has to pass after the start.
    RunFor(3.5f);
    EXPECT_TRUE(IsDayFresh());
}

TEST_F(DayTest, EachMinuteOfPlayIsCounted) {
    StartClient();
    const auto& minutes = Watch(TaskModule::EventOnGameDuration);
    RunFor(59);
    EXPECT_EQ(Game().TotalGameTime, 0);
    // 59 + 62 = 121 seconds make two full minutes, with one event for each.
    RunFor(62);
    EXPECT_EQ(Game().TotalGameTime, 2);
    EXPECT_EQ(minutes.size(), 2);
}

}  // namespace
}  // namespace tallygrid
