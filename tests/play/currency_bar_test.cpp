/*
 * Checks the coin and stamina counters at the top of the screen, the icons that fly to them, and
 * the toast. Tests change the bag or the player directly, then let game time pass and compare the
 * counter texts with the icons still in flight. Most expectations hang on the moment they are
 * made, so the waits within a test add up and cannot be changed singly. A new player starts with
 * 200 coins and 50 stamina.
 */
#include "client/core/client.h"
#include "client/startup/mod_menu.h"
#include "engine/graphics/text.h"
#include "game/items/bag_module.h"
#include "game/player/player_module.h"
#include "play/play_fixture.h"
#include "screens/currency/effect_manager.h"
#include "screens/currency/top_panel.h"
#include "screens/home/home_flags.h"
#include "screens/widgets/common_tip.h"

namespace tallygrid {
namespace {

class CurrencyBar : public PlayFixture {
protected:
    CurrencyBar() { LaunchAtHome(); }

    static void Grant(ItemType type, int amount, bool isPlayAni) {
        Client::Ins->Bag->AcquireItemInfo(type)->ChangeAmount(amount, isPlayAni);
    }
    // Flying icons are children of the effect manager's object, so its child count is the number
    // still under way.
    static int IconsInFlight() { return EffectManager::Ins()->Object().ChildCount(); }
    std::string Coins() { return TextOf("BtnCoin/Amount"); }
    // The diamond counter shows stamina: it follows both ChangeStamina and grants of
    // ItemType::Diamond.
    std::string Diamonds() { return TextOf("BtnDiamond/Numbers/Amount"); }
};

TEST_F(CurrencyBar, CountsUpOnceTheFirstIconHasArrived) {
    Client::Ins->Player->ChangeStamina(-10);
    Grant(ItemType::Gold, 100, true);
    EXPECT_EQ(IconsInFlight(), 12);
    Grant(ItemType::Diamond, 5, true);
    // At 0.6 seconds neither counter has moved, at 0.9 the coins are between 200 and 300, and by
    // 1.4 both are final.
    Wait(0.6);
    EXPECT_EQ(Coins(), "200");
    EXPECT_EQ(Diamonds(), "40");
    Wait(0.3);
    EXPECT_THAT(std::stoi(Coins()), testing::AllOf(testing::Gt(200), testing::Lt(300)));
    Wait(0.5);
    EXPECT_EQ(Coins(), "300");
    EXPECT_EQ(Diamonds(), "45");
    EXPECT_EQ(IconsInFlight(), 0);
}

TEST_F(CurrencyBar, EndsOnTheTrueAmountWhenCoinsAreSpentDuringACountUp) {
    Grant(ItemType::Gold, 100, true);
    // Lands in the middle of the count-up, so the spending meets a running animation: 200 + 100 -
    // 250 = 50.
    Wait(0.9);
    Grant(ItemType::Gold, -250, false);
    Wait(0.5);
    EXPECT_EQ(Coins(), "50");
}

TEST_F(CurrencyBar, ShowsARefillThatReachesTheMaximumAndAGrantBeyondIt) {
    Client::Ins->Player->ChangeStamina(-1);
    EXPECT_EQ(TextOf("TxtRestoreTime"), "10:00");
    // One second more than the ten minutes that a point takes, which brings 49 back to the full
    // 50.
    Game().MoveClock(601);
    Wait(0.1);
    EXPECT_EQ(Diamonds(), "50");
    EXPECT_FALSE(IsShown("TxtRestoreTime"));

    Client::Ins->Player->ChangeStamina(-5);
    // 45 + 13 = 58: a grant is not cut at 50, and above it no refill is timed.
    Grant(ItemType::Diamond, 13, false);
    Wait(0.1);
    EXPECT_EQ(Diamonds(), "58");
    EXPECT_FALSE(IsShown("TxtRestoreTime"));
}

TEST_F(CurrencyBar, AFlightOutlivesItsBar) {
    ModMenu::Ins()->Cover({"UI/TopPanel"});
    // Granted without animation, so the amount is already 70 when FlyReward plays the flight for
    // it.
    Grant(ItemType::Diamond, 20, false);
    TopPanel::FlyReward(ItemType::Diamond, 20);
    Grant(ItemType::Gold, 50, true);
    HomeFlags::ReturnHome();
    Wait(1.5);
    EXPECT_EQ(Diamonds(), "70");
    EXPECT_EQ(Coins(), "250");
    // The instance must refer to the coin text now on screen, not to one from before the return
    // home.
    EXPECT_EQ(&TopPanel::Ins()->GetText(true)->Object(), &*Game().Find("BtnCoin/Amount").Object);
}

TEST_F(CurrencyBar, ACounterOpensTheShopUnlessOneIsOnDisplay) {
    Tap("BtnCoin");
    Wait(0.5);
    EXPECT_TRUE(IsOpen("UI/ShopDialog"));
    Tap("BtnDiamond");
    Wait(0.5);
    // One Escape is enough to get home, although the second counter was tapped with the shop
    // already open.
    Game().Key("Escape");
    Wait(0.5);
    EXPECT_TRUE(IsOpen("UI/MainBoard"));

    Tap("TabShop");
    Wait(1);
    Tap("BtnDiamond");
    EXPECT_TRUE(IsOpen("UI/MainBoard"));
}

TEST_F(CurrencyBar, CurvedFlightsAndBurstsClearThemselvesAway) {
    EffectManager& effects = *EffectManager::Ins();
    effects.PlayFlyEffect(FX::FlyEffectType::diamond, {0, 0}, {5, 20}, 3);
    effects.PlayJigSawEffect(TopPanel::Ins(), effects);
    Wait(1.8);
    EXPECT_EQ(IconsInFlight(), 4);
    Wait(2);
    EXPECT_EQ(IconsInFlight(), 0);
}

TEST_F(CurrencyBar, ASecondToastReplacesTheFirstAndGetsItsWholeTime) {
    CommonTip::Show("First");
    Wait(0.5);
    CommonTip::Show("Second");
    // Counted from the second toast. On the first one's timer it would have gone about half a
    // second earlier.
    Wait(1.9);
    EXPECT_EQ(TextOf("CommonTip"), "Second");
    Wait(0.2);
    EXPECT_FALSE(IsShown("CommonTip"));
}

}  // namespace

}  // namespace tallygrid
