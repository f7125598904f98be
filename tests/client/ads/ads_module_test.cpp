#include "client/ads/ads_module.h"

#include <gmock/gmock.h>

#include "client/ads/ad_show_time.h"
#include "client/core/utility.h"
#include "engine/engine.h"
#include "engine/platform/wall_clock.h"
#include "game/progress/game_module.h"
#include "game/tasks/task_module.h"
#include "support/client_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;

constexpr int Start = 1;
constexpr int Finish = 2;

class AdsTest : public ClientFixture, public Tracked {
protected:
    // With the first two at 0, the new player's grace is over by the end of StartSeasoned. The
    // third is the absence in seconds from which an interstitial is due.
    AdsTest() { Host->Config = {{"is_safe_level", 0}, {"is_safe_time", 0}, {"is_sleep_time", 60}}; }

    // Starts a game whose player is past the new player's grace.
    GameModule& StartSeasoned() {
        GameModule& game = *StartClient().Game;
        RunFor(3);
        EXPECT_FALSE(game.IsNewPlayer());
        return game;
    }

    void Answer(HostFunction function, int position, const std::string& content = "{}") {
        Host->Reply(function, position, content);
        RunFrames();
    }

    // Whether an interstitial was asked for since the last look.
    bool TakeInterstitial() {
        const bool wasAsked = !Host->CallsOf(HostFunction::ShowInterAds).empty();
        if (wasAsked) Answer(HostFunction::ShowInterAds, Start);
        // This drops the calls of all functions, so a test that counts banners has to do so before
        // it looks for an interstitial.
        Host->Calls.clear();
        return wasAsked;
    }

    bool LevelEndsInInterstitial() {
        bool wasSkipped = false;
        Client::Ins->Ads->ShowInterInGame([&] { wasSkipped = true; });
        // Exactly one of the two must happen: the host is asked for an advert, or the callback
        // runs at once.
        EXPECT_NE(TakeInterstitial(), wasSkipped);
        return !wasSkipped;
    }

    bool AbsenceEndsInInterstitial(int seconds) {
        engine::SetPaused(true);
        wall_clock::Advance(TimeSpan::FromSeconds(seconds));
        engine::SetPaused(false);
        return TakeInterstitial();
    }
};

TEST_F(AdsTest, OnlyAVideoWatchedToItsEndIsRewarded) {
    GameModule& game = StartSeasoned();
    // Starting from 2 tells a count left alone (2) from one set back by a reward (0).
    game.PlayNum = 2;
    std::string steps;
    TaskModule::EventOnWatchedVideo.Register(this, [&] { steps += "task "; });
    const auto show = [&] { Utility::Ads_ShowVideo([&] { steps += "reward "; }); };

    for (const char* unfinished : {R"({"Status":false})", "{}", ""}) {
        show();
        Answer(HostFunction::ShowVideoAds, Finish, unfinished);
        EXPECT_THAT(std::exchange(Screens->Tips, {}), ElementsAre("AD_NOT_FINISH"));
    }
    EXPECT_EQ(game.PlayNum, 2);

    show();
    Answer(HostFunction::ShowVideoAds, Finish, R"({"Status":true})");
    EXPECT_EQ(steps, "reward task ");
    EXPECT_EQ(game.PlayNum, 0);

    Host->Return(HostFunction::IsVideoAdsReady, false);
    show();
    EXPECT_THAT(Screens->Tips, ElementsAre("AD_NOT_READY"));
    // Three unfinished videos and a finished one make four; the one that was not ready never
    // reached the host.
    EXPECT_EQ(Host->CallsOf(HostFunction::ShowVideoAds).size(), 4);
}

TEST_F(AdsTest, AnInterstitialIsDueAfterEnoughLevelsOrTime) {
    GameModule& game = StartSeasoned();
    game.PlayNum = 2;
    EXPECT_FALSE(LevelEndsInInterstitial());
    game.PlayNum = 3;
    EXPECT_TRUE(LevelEndsInInterstitial());

    // The interstitial just shown sets back what made it due, so the next one, with no further
    // level, comes after 180 seconds and not after 179.
    wall_clock::Advance(TimeSpan::FromSeconds(179));
    EXPECT_FALSE(LevelEndsInInterstitial());
    wall_clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(LevelEndsInInterstitial());
}

TEST_F(AdsTest, AnInterstitialFollowsALongAbsenceButNotAVideo) {
    StartSeasoned();
    EXPECT_FALSE(AbsenceEndsInInterstitial(59));
    EXPECT_TRUE(AbsenceEndsInInterstitial(60));

    // A video excuses only the next absence; a second one of the same length counts again.
    Utility::Ads_ShowVideo([] {});
    EXPECT_FALSE(AbsenceEndsInInterstitial(60));
    EXPECT_TRUE(AbsenceEndsInInterstitial(60));

    // A negative value switches this interstitial off, however long the absence.
    Host->Receiver.OnEvent("Config.Update", R"({"is_sleep_time":-1})");
    EXPECT_FALSE(AbsenceEndsInInterstitial(600));
}

TEST_F(AdsTest, ANewPlayerGetsNoInterstitial) {
    // Replaces the fixture's settings, so the grace applies although 3 levels and 10 seconds would
    // otherwise be enough.
    Host->Config = {{"is_sleep_time", 1}};
    StartClient().Game->PlayNum = 3;
    EXPECT_FALSE(LevelEndsInInterstitial());
    EXPECT_FALSE(AbsenceEndsInInterstitial(10));
}

TEST_F(AdsTest, RemovingAdvertsEndsBannersAndInterstitials) {
    GameModule& game = StartSeasoned();
    Utility::Ads_ShowBanner();
    Answer(HostFunction::ShowBannerAds, Start);
    EXPECT_TRUE(Utility::isBannerShow);
    Utility::Ads_HideBanner();
    EXPECT_FALSE(Utility::isBannerShow);

    game.IsNoADS = true;
    game.PlayNum = 3;
    Utility::Ads_ShowBanner();
    EXPECT_EQ(Host->CallsOf(HostFunction::ShowBannerAds).size(), 1);
    EXPECT_FALSE(LevelEndsInInterstitial());
    EXPECT_FALSE(AbsenceEndsInInterstitial(600));
}

TEST_F(AdsTest, AnAreaIsGivenAsFractionsFromTheTopLeft) {
    AdsModule& ads = *StartClient().Ads;
    SceneObject& area = SceneObject::Create("Area");
    area.SetSize({540, 480});
    area.SetAnchoredPosition({270, 480});
    ads.ShowBox(&area, "p");
    ads.ShowBox(nullptr, "p");
    // The fractions are left, top, width and height. They fit a canvas of 1080 by 1920 measured
    // from its middle: the left edge is 540 + 270 - 270 = 540, or 0.5, and the top edge 960 - 480
    // - 240 = 240, or 0.125.
    EXPECT_THAT(Host->CallsOf(HostFunction::ShowBoxAds), ElementsAre(R"(["p","0.5|0.125|0.5|0.25"])"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[AdModule]:ShowBox Rect is NULL"));
}

TEST_F(AdsTest, TheQuietWindowWrapsAroundTheWeekButNotAroundMidnight) {
    // 1 January 2024 was a Monday.
    const struct {
        // Days come first, then hours. The last day belongs to the window, but the last hour does
        // not: on day 5, 17 is quiet and 18 is not.
        const char* Window;
        int Day;
        int Hour;
        bool IsShow;
    } cases[] = {
        {"[[1,5],[9,18]]", 1, 9, false}, {"[[1,5],[9,18]]", 5, 17, false}, {"[[1,5],[9,18]]", 5, 18, true},
        {"[[1,5],[9,18]]", 1, 8, true},  {"[[1,5],[9,18]]", 6, 12, true},  {"[[5,1],[0,24]]", 7, 23, false},
        {"[[5,1],[0,24]]", 1, 0, false}, {"[[5,1],[0,24]]", 2, 0, true},   {"[[0,2],[8,9]]", 6, 8, true},
        {"[[1,0],[22,6]]", 3, 23, true},
    };
    for (const auto& [window, day, hour, isShow] : cases) {
        wall_clock::Hold(wall_clock::ToUtc(DateTime(2024, 1, day, hour)));
        EXPECT_EQ(AdShowTime(JArray::Parse(window)).IsShow(), isShow) << window << " " << day << " " << hour;
    }
}

}  // namespace
}  // namespace tallygrid
