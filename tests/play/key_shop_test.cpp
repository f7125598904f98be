/*
 * Buys keys and chests in the adventure shop and follows their coins and diamonds to the player. A
 * chest's amounts are first written to the save as owed, and become held once it is collected or
 * the game is interrupted. The sum of both, read right after a purchase, is thus what the player
 * must end up with, in the save and on the top bar. Kills and restarts show that it is neither
 * lost nor paid again.
 */
#include "activities/adventure/shop/activity_adventure_shop_dialog.h"
#include "client/core/client.h"
#include "game/progress/game_module.h"
#include "play/shop_fixture.h"
#include "screens/home/home_flags.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;

constexpr double ShowSeconds = 2.8;

class KeyShop : public ShopFixture {
protected:
    void OpenShop() {
        ActivityAdventureShopDialog::show();
        Wait(0.4);
    }

    void ExpectAtHome() { EXPECT_THAT(Screens(), ElementsAre("UI/MainBoard", "UI/TopPanel")); }

    // Coins and diamonds.
    using Wealth = std::pair<int, int>;

    Wealth Owed() const {
        const JObject game = SaveFile()["ModGame"].AsObject();
        return {game["AdventureBoxTempGold"].AsInt(), game["AdventureBoxTempDiamond"].AsInt()};
    }

    Wealth Held() const { return {Saved(ItemType::Gold), Saved(ItemType::Diamond)}; }
    // Collecting moves an amount from owed to held, so this sum stays the same. Take it after the
    // purchase and before the collection.
    Wealth HeldAndOwed() const { return {Held().first + Owed().first, Held().second + Owed().second}; }
    Wealth OnTheBar() { return {std::stoi(TextOf("BtnCoin")), std::stoi(TextOf("BtnDiamond"))}; }
};

TEST_F(KeyShop, KeysAloneCloseTheShopAndACancelledPurchaseDoesNot) {
    LaunchAtHome();
    OpenShop();
    Shot("key-shop");
    EXPECT_EQ(TextOf("Slot0/BtnBuy"), "$ 0.99");
    CancelBuying("Slot0/BtnBuy");
    EXPECT_TRUE(IsTextShown(FailureTip));
    // Drops the events of the cancelled attempt, so that the list below starts with the completed
    // purchase.
    Events();
    Buy("Slot0/BtnBuy");
    Wait(0.3);
    ExpectAtHome();

    OpenShop();
    Buy("Slot1/BtnBuy");
    EXPECT_THAT(Events(),
                ElementsAre("Key1_Buy_Click", "Key1_Buy_Finish", "Keys3_Buy_Click", "Keys3_Buy_Finish"));
    RestartAfterKill();
    // One key from the first slot and three from the second; the cancelled attempt adds none.
    EXPECT_EQ(Saved(ItemType::Key_AdventureBox), 4);
}

TEST_F(KeyShop, ClosingCallsForTheKeyGuideOnceHoweverOftenItIsTapped) {
    Options.Language = device::SystemLanguage::ChineseSimplified;
    LaunchAtHome();
    Tracked listener;
    int guideCalls = 0;
    GameModule::EventOnAdventureKeyGuide.Register(&listener, [&] { ++guideCalls; });
    for (const int guideState : {0, 1}) {
        // State 0 brings the one call, and state 1 must bring no other, so the count is 1 after
        // both rounds.
        Client::Ins->Game->AdventureKeyGuideState = guideState;
        OpenShop();
        Shot("key-shop-zh");
        const Vec2 close = CenterOf("Content/BtnClose");
        Game().Tap(close);
        Game().Tap(close);
        Wait(0.5);
        ExpectAtHome();
        EXPECT_EQ(guideCalls, 1);
    }
}

TEST_F(KeyShop, ABoughtChestPaysWhatItShowsWhenItIsCollected) {
    LaunchAtHome();
    OpenShop();
    Buy("Slot2/BtnBuy");
    const Wealth owed = Owed();
    const Wealth due = HeldAndOwed();
    EXPECT_FALSE(IsShown("obj_ExitArea"));
    Wait(ShowSeconds);
    Shot("bought-chest");
    EXPECT_EQ(TextOf("Reward_Gold"), fmt::format("+{}", owed.first));
    EXPECT_EQ(TextOf("Reward_Diamond"), fmt::format("+{}", owed.second));
    Tap("obj_ExitArea");
    ExpectAtHome();

    RestartAfterKill();
    EXPECT_EQ(Held(), due);
    EXPECT_EQ(Owed(), Wealth(0, 0));
    EXPECT_EQ(Saved(ItemType::Key_AdventureBox), 5);
}

TEST_F(KeyShop, ChestsThatAreNeverCollectedArePaidExactlyOnce) {
    const std::function<void()> interruptions[] = {
        [this] { RestartAfterKill(); },
        [this] { Restart(); },
        [this] {
            HomeFlags::ReturnHome();
            Wait(1.5);
        },
    };
    LaunchAtHome();
    for (const auto& interrupt : interruptions) {
        OpenShop();
        Buy("Slot3/BtnBuy");
        ASSERT_GT(Owed().first, 0);
        const Wealth due = HeldAndOwed();
        interrupt();
        EXPECT_EQ(OnTheBar(), due);
        // A second start would pay again if the owed amounts were still in the save.
        RestartAfterKill();
        EXPECT_EQ(OnTheBar(), due);
    }
    // The rounds share one save, so three purchases of 7 keys add up.
    EXPECT_EQ(Saved(ItemType::Key_AdventureBox), 21);
}

TEST_F(KeyShop, ChestsThatArriveDuringALevelLeaveItOpen) {
    LaunchAtHome();
    OpenShop();
    // The order is left unanswered here, so that the chests arrive once the level is open.
    Tap("Slot3/BtnBuy");
    HomeFlags::ReturnHome();
    OpenLevel(LevelOfSide(5));
    AnswerHost("ConfirmOrder");
    const Wealth due = HeldAndOwed();
    Wait(ShowSeconds);
    Shot("bought-chests");
    Tap("obj_ExitArea");
    EXPECT_THAT(Screens(), ElementsAre("UI/GameBoard", "UI/TopPanel"));
    EXPECT_EQ(Held(), due);
}

}  // namespace
}  // namespace tallygrid
