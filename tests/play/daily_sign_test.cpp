/*
 * Checks that a day's sign-in reward is paid exactly once, however the dialog is closed. Each test
 * launches with a number of days already taken and finds the dialog open, then compares the screen
 * with the day count in the save.
 */
#include "play/play_fixture.h"
#include "screens/home/home_flags.h"
#include "screens/tasks/daily_sign_dialog.h"

namespace tallygrid {
namespace {

class DailySignIn : public PlayFixture {
protected:
    void LaunchAfterDays(int daysTaken) {
        // The last sign-in lies 86,400 seconds back, one day, so today's reward is still to be
        // claimed.
        LaunchAtHome(
            {{"ModDailySign", JObject{{"DayNum", daysTaken}, {"LastSignTime", Options.Now - 86400}}}});
    }
    int SavedDays() { return SaveFile()["ModDailySign"]["DayNum"].AsInt(); }
};

TEST_F(DailySignIn, ASecondPressWhileItClosesPaysNothing) {
    LaunchAfterDays(6);
    Shot("sign-in");
    EXPECT_TRUE(IsShown("Item6/mask_Finish"));
    EXPECT_TRUE(IsShown("Item7/bgToday"));
    EXPECT_EQ(TextOf("text_DayCount"), "Come back tomorrow for day 1!");

    // Looked up once, because the first tap starts closing the dialog.
    const Vec2 button = CenterOf("Btn_GetReward");
    Game().Tap(button);
    Game().Tap(button);
    Game().Key("Escape");
    Wait(2);
    EXPECT_THAT(Screens(), testing::ElementsAre("UI/MainBoard", "UI/TopPanel"));
    EXPECT_EQ(SavedDays(), 7);
    // 200 + 350 coins and, below, 50 + 35 stamina; a second payment would show 900 and 120.
    EXPECT_EQ(TextOf("BtnCoin/Amount"), "550");
    EXPECT_EQ(TextOf("BtnDiamond/Numbers/Amount"), "85");

    DailySignDialog::Show();
    Wait(0.3);
    EXPECT_FALSE(IsShown("Btn_GetReward"));
    EXPECT_FALSE(IsShown("bgToday"));
    Tap("Btn_Close");
    EXPECT_FALSE(IsOpen("UI/DailySignDialog"));
}

TEST_F(DailySignIn, ANewCycleBeginsAndItsDayIsPaidEvenWhenTheDialogIsSweptAway) {
    LaunchAfterDays(7);
    EXPECT_TRUE(IsShown("Item1/bgToday"));
    EXPECT_FALSE(IsShown("mask_Finish"));
    EXPECT_EQ(TextOf("text_DayCount"), "Come back tomorrow for day 2!");

    Tap("Btn_GetReward");
    // Sweeps the dialog away right after the claim. The count restarts at 1 instead of going on to
    // 8.
    HomeFlags::ReturnHome();
    Wait(0.5);
    EXPECT_EQ(SavedDays(), 1);
    EXPECT_TRUE(IsOpen("UI/MainBoard"));
}

}  // namespace

}  // namespace tallygrid
