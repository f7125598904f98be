/*
 * Checks which events the analytics hand to the host and which daily figures they put in the save.
 * SetTime holds the clock at a local hour of January 2024, and a relaunch or the end of a game
 * makes the module take account of the time that has passed.
 */
#include "client/analytics/analytcs_module.h"

#include <gmock/gmock.h>

#include "client/analytics/stat_event.h"
#include "engine/platform/wall_clock.h"
#include "support/client_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public ServiceFixture {
protected:
    static void SetTime(int day, int hour) {
        wall_clock::Hold(wall_clock::ToUtc(DateTime(2024, 1, day, hour)));
    }

    static std::string Saved(std::string_view member) {
        return Client::Ins->Analytcs->ToJsonValue()[member].ToString();
    }
};

TEST_F(AnalyticsTest, EventsReachTheHostWithTextsAndNumbers) {
    StartClient();
    StatEvent::Coins_48000_Buy_Finish.Trigger();
    // The float keeps its short form 0.1, the truth value becomes the text "True" and null an
    // empty text.
    StatEvent::Level_Success.Trigger("id", 3, "time", 0.1f, "way", "Ads", "first", true, "none", nullptr);
    // The last name has no value: it is dropped with an error, and the pair before it is still
    // sent.
    StatEvent::Level_Failed.Trigger("id", 5, "time");
    EXPECT_THROW(StatEvent::Level_Failed.Trigger("id", 5, "id", 6), std::invalid_argument);

    EXPECT_THAT(Host->CallsOf(HostFunction::ReportEvent),
                ElementsAre(R"(["48000_Coins_Buy_Finish",{}])",
                            R"(["Level_Success",{"id":3,"time":0.1,"way":"Ads","first":"True","none":""}])",
                            R"(["Level_Failed",{"id":5}])"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Param should be pair!"));
}

TEST_F(AnalyticsTest, StartUpClosesTheSavedDayAndTheIdleOnesSince) {
    SetTime(1, 10);
    AnalytcsModule& analytics = *StartClient().Analytcs;
    EXPECT_EQ(Saved("PlayTime"), "[0,0,0]");
    SetTime(1, 11);
    analytics.OnUseProp(false);
    analytics.OnGameWin(301, 2, true);

    Relaunch();
    EXPECT_EQ(Saved("Today_PlayTime"), "3600");

    SetTime(3, 10);
    Relaunch();
    // The newest day comes first: 0 for the idle day 2, 3600 for day 1 and 0 for the day before.
    EXPECT_EQ(Saved("PlayTime"), "[0,3600,0]");
    // Day 1 has index 1 here too, and 301 / 2 = 150.5.
    EXPECT_EQ(Client::Ins->Analytcs->ToJsonValue().Get("ClearSpeed.1").AsFloat(), 150.5f);
    EXPECT_EQ(Saved("PropTimes"), "[0,1,0]");
    EXPECT_EQ(Saved("Today_ClearModelNum"), "0");

    SetTime(5, 10);
    Relaunch();
    // Two days later, day 1 has moved out of the three places.
    EXPECT_EQ(Saved("PlayTime"), "[0,0,0]");
}

TEST_F(AnalyticsTest, PlayTimeIsSplitAtMidnight) {
    SetTime(1, 22);
    StartClient();
    SetTime(2, 1);
    Client::Ins->Analytcs->OnExitGame(false);
    // From 22:00 to midnight are 7200 seconds for the closed day; the hour after it belongs to
    // today.
    EXPECT_EQ(Saved("PlayTime"), "[7200,0,0]");
    EXPECT_EQ(Saved("Today_PlayTime"), "3600");
}

}  // namespace
}  // namespace tallygrid
