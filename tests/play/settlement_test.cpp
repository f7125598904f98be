/*
 * Plays the end of a season with chests still in the row and checks what the player is paid. Tests
 * give chests and keys, let the season end while the player is away, answer the dialog that
 * appears and hand the expected totals to one shared check. Totals include the 200 coins and 50
 * diamonds that the player starts with.
 */
#include "engine/platform/wall_clock.h"
#include "engine/widgets/button.h"
#include "play/chest_fixture.h"

namespace tallygrid {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

constexpr const char* OfferDialog = "UI/ActivityAdventureEndDialog_IAP";
constexpr const char* EnoughKeysDialog = "UI/ActivityAdventureEndDialog_NoIAP";
constexpr float Season = GameModule::ActivityAdventureDuration;
// Waits of chests won at the season's start, which end just before and just after it does.
constexpr float Open = Season - 60;
constexpr float Locked = Season + 60;

class SettlementTest : public ChestFixture {
protected:
    // The player returns an hour after the end, when the Locked waits have run out too. A chest
    // therefore counts as locked by its state at the season's end, not at the return.
    void EndSeason() { StayAway(Season + 3600); }

    // Two locked chests and one key leave one key missing; the third chest is ready and needs
    // none. Together they hold 256 coins and 19 diamonds.
    void EndWithOneKeyMissing() {
        LaunchAtChestRow();
        GiveChest(4, Locked, {103, 7});
        GiveChest(2, Locked, {103, 7});
        GiveChest(1, Open, {50, 5});
        AddKeys(1);
        EndSeason();
    }

    // The purse is compared before and after a kill, so a payment that was not saved, or is made
    // again at the next start, fails here.
    void ExpectSettled(int coins, int diamonds) {
        ExpectSavedPurse(coins, diamonds, 0);
        EXPECT_EQ(SavedChests(), 0);
        Wait(0.5);
        EXPECT_THAT(Screens(), ElementsAre("UI/MainBoard", "UI/TopPanel"));
        RestartAfterKill();
        EXPECT_EQ(Progress().ActivityAdventureStatus, LimitedTimeActivityStatus::Closed);
        ExpectSavedPurse(coins, diamonds, 0);
    }
};

class SettlementInZoneTest : public SettlementTest, public testing::WithParamInterface<const char*> {
protected:
    // Runs before the test body, so the zone is in force when the game launches.
    void SetUp() override { wall_clock::SetTimeZone(GetParam()); }
    // The two zones may run at once, and their pictures are kept apart.
    void Shot(const std::string& name) { SettlementTest::Shot(name + ZoneSuffix(GetParam())); }
};

INSTANTIATE_TEST_SUITE_P(Zones, SettlementInZoneTest, testing::Values("UTC", "Asia/Shanghai"));

TEST_P(SettlementInZoneTest, WithNothingLeftTheSeasonJustCloses) {
    LaunchAtChestRow();
    EndSeason();
    ASSERT_TRUE(IsOpen("UI/ActivityAdventureEndDialog_NoReward"));
    Shot("settlement-nothing");
    TapTwice("Content/BtnClose");
    ExpectSettled(200, 50);
}

TEST_P(SettlementInZoneTest, EnoughKeysOpenEveryChestAndTheRestBecomeDiamonds) {
    LaunchAtChestRow();
    GiveChest(3, Locked, {160, 8});
    GiveChest(1, Open, {40, 2});
    AddKeys(3);
    EndSeason();
    // A second trigger must not stack a second dialog on the first.
    GameModule::EventOnAdventureSettleAccounts.Trigger();
    EXPECT_EQ(std::ranges::count(Screens(), EnoughKeysDialog), 1);
    EXPECT_EQ(TextOf("SpareKeys"), "x2");
    Shot("settlement-keys");
    TapTwice("BtnReceive");
    EXPECT_THAT(Events(), Contains("Button_Receive_Click").Times(1));
    // Coins: 200 + 160 + 40 = 400. Diamonds: 50 + 8 + 2, and 100 for each of the two spare keys,
    // make 260.
    ExpectSettled(400, 260);
}

TEST_F(SettlementTest, EnoughKeysWriteBothSumsOfTheChestsEvenANought) {
    LaunchAtChestRow();
    GiveChest(1, Locked, {40, 0});
    AddKeys(1);
    EndSeason();
    ASSERT_TRUE(IsOpen(EnoughKeysDialog));
    EXPECT_TRUE(IsShown("BoxAmounts/Gold") && IsShown("BoxAmounts/Diamond"));
    EXPECT_EQ(TextOf("BoxAmounts/Gold"), "x40");
    EXPECT_EQ(TextOf("BoxAmounts/Diamond"), "x0");
    Shot("settlement-keys-nought");
    Tap("BtnReceive");
    ExpectSettled(240, 50);
}

TEST_P(SettlementInZoneTest, GivingUpPaysAFifthOfTheLockedChests) {
    EndWithOneKeyMissing();
    EXPECT_EQ(TextOf("txt_CurrentPrice"), "$0.99");
    EXPECT_EQ(TextOf("txt_Discount"), "Pay only 50%");
    Shot("settlement-offer");
    Tap("BtnGiveUp");
    Wait(0.4);
    Shot("settlement-reduced");
    TapTwice("BtnRecovery");
    // The fifth is rounded down per chest: 103 gives 20 and 7 gives 1. Coins: 200 + 50 + 20 + 20 =
    // 290. Diamonds: 50 + 5 + 1 + 1, and 100 for the unused key, make 157.
    ExpectSettled(290, 157);
}

TEST_F(SettlementTest, BuyingTheMissingKeyPaysInFull) {
    EndWithOneKeyMissing();
    CancelBuying("BtnFullReward");
    EXPECT_TRUE(IsTextShown(FailureTip));
    EXPECT_EQ(SavedChests(), 3);

    Buy("BtnFullReward");
    EXPECT_THAT(Events(), IsSupersetOf({"LackKey1_Buy_Click", "LackKey1_Buy_Finish"}));
    ExpectSettled(456, 69);
}

TEST_F(SettlementTest, APurchaseThatEndsAfterGivingUpPaysTheRest) {
    EndWithOneKeyMissing();
    Tap("BtnFullReward");
    for (const char* button : {"BtnGiveUp", "BtnRecovery"}) {
        // The click is emitted directly because the host's order panel is still waiting for its
        // answer.
        Game().Find(button).Object->Require<Button>().OnClick.Emit();
        Wait(0.5);
    }
    ASSERT_FALSE(IsOpen(OfferDialog));
    AnswerHost("ConfirmOrder");
    // The purchase adds the 166 coins missing from the full 256. Diamonds stay at 157, since
    // giving up already paid 107, more than the 19 in the chests.
    ExpectSettled(456, 157);
}

TEST_F(SettlementTest, KeysThatArriveLateReplaceTheOffer) {
    EndWithOneKeyMissing();
    AddKeys(2);
    Wait(0.5);
    EXPECT_FALSE(IsOpen(OfferDialog));
    Tap("BtnReceive");
    // Three keys for two locked chests leave one spare: 50 + 19 + 100 = 169 diamonds.
    ExpectSettled(456, 169);
}

TEST_F(SettlementTest, AChestBeingOpenedAsTheSeasonEndsIsSettledWithItsKeyReward) {
    LaunchAtChestRow();
    GiveChest(4, Locked, {400, 20});
    AddKeys(1);
    Tap("Slot0/obj_BtnOpen");
    Wait(0.4);
    Tap("BtnUseKey");
    EndSeason();
    EXPECT_FALSE(IsShown("obj_KeyReward"));
    Tap("BtnReceive");
    // The chest counts twice, 800 coins and 40 diamonds, and the spent key brings no diamonds.
    ExpectSettled(1000, 90);
}

}  // namespace
}  // namespace tallygrid
