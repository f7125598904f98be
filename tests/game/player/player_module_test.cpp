/*
 * Checks stamina that refills with time, along with the settings, rewards and unlimited periods
 * that affect it. Stamina is the bag's Diamond item: the bag holds the amount at the last change,
 * and the points earned since then are worked out from the clock. The tests therefore move time
 * with Skip, also while the client is closed. The last test covers the refilling value by itself.
 */
#include "game/player/player_module.h"

#include <gmock/gmock.h>

#include "client/core/defines.h"
#include "framework/security/player_prefs_aes.h"
#include "support/game_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using PlayerTest = GameFixture;

TEST_F(PlayerTest, StaminaRefillsAPointEveryTenMinutesAlsoWhileClosed) {
    StartClient();
    Player().ChangeStamina(-3);
    Skip(599);
    EXPECT_EQ(Player().GetStamina(), 47);
    EXPECT_EQ(Player().GetStaminaRestoreNextTime(), 1);
    Skip(1);
    EXPECT_EQ(Player().GetStamina(), 48);
    EXPECT_EQ(Player().GetStaminaRestoreNextTime(), 600);

    QuitGame();
    // Of these 700 seconds, 600 give the 49th point and 100 count towards the next, so 500 remain.
    Skip(700);
    StartClient();
    EXPECT_EQ(Player().GetStamina(), 49);
    EXPECT_EQ(Player().GetStaminaRestoreNextTime(), 500);
    Skip(5000);
    EXPECT_EQ(Player().GetStamina(), 50);
    EXPECT_EQ(Player().GetStaminaRestoreNextTime(), 0);

    // Time spent at the maximum earns no credit: the wait starts at a full 600 seconds.
    Player().ChangeStamina(-1);
    EXPECT_EQ(Player().GetStaminaRestoreNextTime(), 600);
}

TEST_F(PlayerTest, SpendingAndEarningKeepAPartEarnedPoint) {
    StartClient();
    Player().ChangeStamina(-40);
    // 1500 seconds are two points and 300 seconds over. Spending 5 of the 12 leaves 7 and must not
    // discard those 300 seconds.
    Skip(1500);
    Player().ChangeStamina(-5);
    EXPECT_EQ(Amount(ItemType::Diamond), 7);
    EXPECT_EQ(Player().GetStaminaRestoreNextTime(), 300);

    // The 400 seconds finish one point and start the next by 100: 7 + 1 + 20 = 28. Spending 29 is
    // then refused and changes nothing.
    Skip(400);
    Bag().AddItem(ItemType::Diamond, 20);
    Player().ChangeStamina(-29);
    EXPECT_EQ(Player().GetStamina(), 28);
    EXPECT_EQ(Player().GetStaminaRestoreNextTime(), 500);
}

TEST_F(PlayerTest, ARewardAddsToWhatHasRefilled) {
    StartClient();
    Player().ChangeStamina(-40);
    // A day is worth 144 points but stops at 50. That refill is booked first, then the 20 are
    // added on top, so a reward can pass the maximum; the other order would lose them.
    Skip(86400);
    const auto& refreshes = Watch(GameModule::EventOnRefreshStamina);
    Bag().AddItem(ItemType::Diamond, 20);
    EXPECT_EQ(Amount(ItemType::Diamond), 70);
    ASSERT_EQ(refreshes.size(), 2);
    EXPECT_EQ(refreshes[0].Count(), 2);
    EXPECT_EQ(refreshes[0].Get<int>(1), 50);
    EXPECT_EQ(refreshes[1].Count(), 3);
    EXPECT_EQ(refreshes[1].Get<int>(1), 50);

    // This gain is saved but raises no event; the loss after it raises one without arguments.
    Bag().AddItem(2, 1);
    EXPECT_EQ(refreshes.size(), 2);
    EXPECT_EQ(SaveAfterFrame().Get("ModPlayer.Strength").ToString(), R"({"Value":71,"RestoreStart":0})");
    Bag().AddItem(2, -1);
    ASSERT_EQ(refreshes.size(), 3);
    EXPECT_TRUE(refreshes[2].IsEmpty());
}

TEST_F(PlayerTest, AClockSetBackTakesNothingAway) {
    StartClient();
    Player().ChangeStamina(-48);
    // With the clock a day back, the elapsed time is negative and must not reduce the 2 points.
    // The next change restarts the count from the new time, so 600 seconds earn a point again.
    Skip(-86400);
    EXPECT_EQ(Player().GetStamina(), 2);
    Player().ChangeStamina(-1);
    Skip(600);
    EXPECT_EQ(Player().GetStamina(), 2);
}

TEST_F(PlayerTest, TheConfigurationSetsTheRefill) {
    // Here get_diamonds_count acts as the seconds per point. From 50, 200 seconds add 20 to give
    // 70; 200 more would give 90 and stop at Life_max.
    Host->Config = JObject{{"Life_max", 80}, {"get_diamonds_count", 10}, {"diamonds_reward_limit", 3}};
    StartClient();
    Skip(200);
    EXPECT_EQ(Player().GetStamina(), 70);
    Skip(200);
    EXPECT_EQ(Player().GetStamina(), 80);

    Player().SetLeftGetFreeDiamondTimes(-1);
    EXPECT_EQ(Player().LeftGetFreeDiamondTimes(), 0);
    Player().SetLeftGetFreeDiamondTimes(99);
    EXPECT_EQ(Player().LeftGetFreeDiamondTimes(), 3);
}

TEST_F(PlayerTest, ParkedChestRewardsArePaidOnce) {
    // The parked amounts go on top of what the bag holds, 200 + 400 gold and 80 + 20 stamina. The
    // second launch must not add them again.
    WriteSave(R"({"ModGame": {"AdventureBoxTempGold": 400, "AdventureBoxTempDiamond": 20},
                  "ModBag": {"2": {"Amount": 80}}})");
    StartClient();
    Relaunch();
    EXPECT_EQ(Amount(ItemType::Gold), 600);
    EXPECT_EQ(Player().GetStamina(), 100);
}

TEST_F(PlayerTest, UnlimitedTimeAddsUpAndFillsWithoutTaking) {
    StartClient();
    Player().ChangeStamina(-30);
    Player().AddUnlimitStaminaTime(1);
    // Starting unlimited time fills 20 up to 50, and 25 more make 75. The second hour must not cut
    // that back to 50; it extends the time left to 7200 - 600 = 6600 seconds.
    Player().ChangeStamina(25);
    Skip(600);
    Player().AddUnlimitStaminaTime(1);
    EXPECT_EQ(Player().GetStamina(), 75);
    EXPECT_EQ(Player().UnlimitStaminaLeftTime(), 6600);
    Skip(6600);
    EXPECT_FALSE(Player().IsUnlimitStaminaState());
}

TEST_F(PlayerTest, VibrationFollowsItsSetting) {
    StartClient();
    Player().Vibration(30, 100);
    // The setting is read at the time of the call, so the host sees the first vibration alone.
    PlayerPrefsAES::SetBool(Defines::SettingVibration, false);
    Player().Vibration(40, 100);
    EXPECT_THAT(Host->CallsOf(HostFunction::Vibrator), ElementsAre("[30,100]"));
}

TEST_F(PlayerTest, AValueThatCannotOverflowIsCutToItsMaximum) {
    // With 4 of 10 held, 6 points at 60 seconds take 360. After the cut to 6, a maximum of 8
    // leaves 2 points at 30 seconds.
    AutoRestoreValue value(false, 10, 60);
    value.SetValue(4, false);
    EXPECT_EQ(value.RestoreAllTime(), 360);
    EXPECT_TRUE(value.ChangeValue(20));
    EXPECT_EQ(value.NowValue(), 10);
    value.SetMaxValue(6);
    EXPECT_EQ(value.NowValue(), 6);
    value.SetConfig(8, 30);
    EXPECT_EQ(value.RestoreAllTime(), 60);
}

}  // namespace
}  // namespace tallygrid
