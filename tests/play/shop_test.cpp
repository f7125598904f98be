/*
 * Buys goods and watches videos in the shop's pages and dialogs, then compares the labels, the
 * reported events and the save file. Most tests end with a kill and a restart, so that what counts
 * is what was stored. The first fixture uses the product list among the game's assets; the last
 * one hides that list and lets a local server play the game service, whose answers a test can
 * change between two purchases.
 */
#include "activities/adventure/shop/activity_adventure_shop_dialog.h"
#include "client/core/client.h"
#include "client/purchase/iap_module.h"
#include "engine/platform/files.h"
#include "game/items/bag_module.h"
#include "game/progress/game_module.h"
#include "play/shop_fixture.h"
#include "screens/home/home_flags.h"
#include "screens/shop/shop_dialog.h"
#include "screens/shop/shop_tips_dialog.h"
#include "screens/shop/super_gift_dialog.h"
#include "screens/shop/vip_dialog.h"
#include "support/loopback_server.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;

// What a fresh player holds. Expected sums below are written as these plus the goods, so that a
// reward granted twice shows.
constexpr int StartCoins = 200;
constexpr int StartDiamonds = 50;

class Shop : public ShopFixture {
protected:
    void GoToPage(std::string_view tab) {
        Tap(tab);
        Wait(1);
    }

    void Open(const std::function<void()>& show) {
        show();
        Wait(0.4);
    }

    // Goes into a level and back without winning it. The wait leaves time for an offer to appear
    // at home.
    void LeaveALevel() {
        OpenLevel(LevelOfSide(5));
        Tap("BtnBack");
        Wait(0.5);
    }

    // Reads the file, not the running game, so a value that was changed but not yet saved is not
    // seen.
    JToken SavedPlayer(const std::string& field) const { return SaveFile().Get("ModPlayer." + field); }
};

TEST_F(Shop, EveryPackPaysWhatItShowsAndNothingWhenCancelled) {
    // Amounts are in the order of the shop's rows, not sorted. Held starts as the player's stock
    // and grows with each purchase.
    struct Shelf {
        std::string Name;
        std::string Counter;
        ItemType Item;
        int Held;
        std::vector<int> Amounts;
    };
    const Shelf shelves[] = {
        {"Diamonds", "BtnDiamond", ItemType::Diamond, StartDiamonds, {1000, 300, 400, 2200, 7200}},
        {"Coins", "BtnCoin", ItemType::Gold, StartCoins, {15000, 1000, 2800, 6800, 48000}},
    };
    LaunchAtHome();
    GoToPage("TabShop");
    Shot("shop-page");

    // Copied on purpose: the loop adds to Held, and the table is const.
    for (Shelf shelf : shelves) {
        Tap(shelf.Counter);
        Shot("shop-page-" + shelf.Name);
        CancelBuying(shelf.Name + "/Tiles/Pack0/BtnBuy");
        EXPECT_TRUE(IsTextShown(FailureTip));
        // Drops the events of the cancelled order, so the first pack's check sees its own two
        // events alone.
        Events();
        for (size_t row = 0; row < shelf.Amounts.size(); ++row) {
            const int amount = shelf.Amounts[row];
            const std::string pack = fmt::format("{}/Tiles/Pack{}", shelf.Name, row);
            const std::string event = fmt::format("{}_{}_Buy_", amount, shelf.Name);
            // The 300 pack shows its amount as a sum; the others show the plain number.
            EXPECT_EQ(TextOf(pack), amount == 300 ? "150 + 150" : std::to_string(amount));
            Buy(pack + "/BtnBuy");
            EXPECT_THAT(Events(), ElementsAre(event + "Click", event + "Finish"));
            // The macro evaluates its arguments once, so the amount is added once. Had the
            // cancelled order paid, the first row would already be 1000 too high.
            EXPECT_EQ(Saved(shelf.Item), shelf.Held += amount);
        }
    }

    RestartAfterKill();
    // 50 + 1000 + 300 + 400 + 2200 + 7200 = 11150 diamonds, and 200 + 15000 + 1000 + 2800 + 6800 +
    // 48000 = 73800 coins.
    EXPECT_EQ(TextOf("BtnDiamond"), "11150");
    EXPECT_EQ(TextOf("BtnCoin"), "73800");
}

// A quick double click on the host's Buy: the panel is gone before the second click, which would otherwise
// land on the shop's own button beneath it and order again.
TEST_F(Shop, AQuickDoubleClickOnBuyBuysOnce) {
    LaunchAtHome();
    GoToPage("TabShop");
    Tap("BtnDiamond");
    Tap("Diamonds/Tiles/Pack0/BtnBuy");
    Wait(0.1);
    // Looked up while the panel is there, because the second click needs the place after the panel
    // has gone.
    const Vec2 buy = CenterOf("ConfirmOrder");
    Game().Tap(buy);
    Game().Tap(buy);
    Wait(0.5);
    EXPECT_FALSE(IsShown("ConfirmOrder"));
    EXPECT_EQ(Saved(ItemType::Diamond), StartDiamonds + 1000);

    // Once the double click is over, the same button must sell again: the stock goes from 1050 to
    // 2050.
    Wait(0.5);
    Tap("Diamonds/Tiles/Pack0/BtnBuy");
    AnswerHost("ConfirmOrder");
    EXPECT_EQ(Saved(ItemType::Diamond), StartDiamonds + 2000);
}

TEST_F(Shop, TheSpecialGiftSellsOnceAtItsFirstPriceInEitherShop) {
    LaunchAtHome();
    Tap("BtnDiamond");
    Game().Wheel(CenterOf("Diamonds/Heading"), 20);
    Wait(0.5);
    CancelBuying("Gift/BtnBuy");
    EXPECT_EQ(TextOf("TxtSpecialDiscount"), "50");
    EXPECT_EQ(TextOf("Gift/BtnBuy"), "$4.99");
    EXPECT_EQ(TextOf("TxtSpecialCostOld"), "$9.99");
    Buy("Gift/BtnBuy");
    EXPECT_EQ(Saved(ItemType::Gold), StartCoins + 6800);
    EXPECT_EQ(SavedPlayer("SpecialGiftBuyTimes").AsInt(), 1);
    // The first purchase uses up the 50 percent price. From then on the gift costs $7.49, 25
    // percent off the old $9.99.
    EXPECT_EQ(TextOf("Gift/BtnBuy"), "$7.49");

    Tap("BtnBack");
    GoToPage("TabShop");
    EXPECT_EQ(TextOf("TxtSpecialDiscount"), "25");
    EXPECT_EQ(TextOf("Gift/BtnBuy"), "$7.49");
    Events();
    Buy("Gift/BtnBuy");
    EXPECT_THAT(Events(), ElementsAre("Special_Gift_Buy_Click", "Special_Gift_Buy_Finish"));

    RestartAfterKill();
    EXPECT_EQ(Saved(ItemType::Diamond), StartDiamonds + 2000);
    // Still 1 after two purchases, while the diamonds of both have arrived, 1000 each time.
    EXPECT_EQ(SavedPlayer("SpecialGiftBuyTimes").AsInt(), 1);
}

TEST_F(Shop, FreeRewardsNeedAWholeVideoAndTheDiamondsRunOut) {
    Options.Config["diamonds_reward_limit"] = 2;
    LaunchAtHome();
    Tap("BtnCoin");
    // A skipped video must pay nothing. Its events are thrown away by the next line, before the
    // whole video is watched.
    SkipVideo("FreeCoin/BtnFree");
    Events();
    WatchVideo("FreeCoin/BtnFree");
    EXPECT_THAT(Events(),
                ElementsAre("Ad_Reward_Any_Click Shop MainPage", "Ad_Reward_GetCoin_Click MainPage",
                            "Ad_Reward_Any_Finish Shop MainPage", "Ad_Reward_GetCoin_Finish MainPage"));

    Tap("BtnDiamond");
    SkipVideo("FreeDiamond/BtnFree");
    // Skipping does not use up a claim.
    EXPECT_EQ(TextOf("Claims"), "2");
    WatchVideo("FreeDiamond/BtnFree");
    // Leaves the dialog for the shop page, which must show the same remaining count.
    Game().Key("Escape");
    GoToPage("TabShop");
    EXPECT_EQ(TextOf("Claims"), "1");
    WatchVideo("FreeDiamond/BtnFree");
    EXPECT_FALSE(IsShown("Claims"));
    Tap("FreeDiamond/BtnFree");
    EXPECT_TRUE(IsTextShown("No more free diamonds today. Come back tomorrow!"));
    // With no claims left, the tap gives the message and starts no video.
    EXPECT_FALSE(IsShown("SkipVideo"));
    Shot("shop-no-claims");

    device::SetNetworkReachable(false);
    // Gives the page time to notice the lost network and to put the loading sign in place of the
    // button.
    Wait(2.1);
    EXPECT_FALSE(IsShown("FreeDiamond/BtnFree"));
    EXPECT_TRUE(IsShown("FreeDiamond/Loading"));
    Shot("shop-no-video");

    RestartAfterKill();
    EXPECT_EQ(Saved(ItemType::Gold), StartCoins + 100);
    // Two whole videos at 13 diamonds each; the skipped one and the refused tap add nothing.
    EXPECT_EQ(Saved(ItemType::Diamond), StartDiamonds + 26);
    EXPECT_EQ(SavedPlayer("LeftGetFreeDiamondTimes").AsInt(), 0);
}

// A clock set back a day and put right again begins no new day, whether the game was paused or quit on the
// day set back: the stored day stays, and so do the used-up claims. The next true day still brings them back.
class ClockSetBack : public Shop, public testing::WithParamInterface<bool> {
protected:
    // Both ways out must write the save, which the test reads right after leaving.
    void Leave() {
        if (GetParam()) {
            Game().Quit();
        } else {
            Game().SetPaused(true);
        }
    }

    void Return() {
        if (GetParam()) {
            Restart();
            // A new day offers its sign-in first.
            if (IsOpen("UI/DailySignDialog")) Game().Key("Escape");
            Wait(0.5);
            GoToPage("TabShop");
        } else {
            Game().SetPaused(false);
        }
        // Lets the running game notice the moved clock before anything is checked.
        Wait(2.1);
    }
};

TEST_P(ClockSetBack, AndPutRightGivesNoClaimsBack) {
    Options.Config["diamonds_reward_limit"] = 1;
    LaunchAtHome();
    GoToPage("TabShop");
    WatchVideo("FreeDiamond/BtnFree");
    EXPECT_FALSE(IsShown("Claims"));
    // Kept as a plain number, because in the Quit case the client that it is read from is gone
    // later.
    const std::int64_t today = Client::Ins->Game->TodayTime235959;

    // One day in seconds. The clock goes back a day, then forward to the true day, and at last
    // forward to the next one.
    Game().MoveClock(-86400);
    Wait(2.1);
    Leave();
    EXPECT_EQ(SaveFile()["ModGame"]["TodayTime235959"].AsLong(), today);
    Game().MoveClock(86400);
    Return();
    EXPECT_FALSE(IsShown("Claims"));
    // Leaves a second time, on the true day, so that the file shows the claims still used up.
    Leave();
    EXPECT_EQ(SaveFile()["ModPlayer"]["LeftGetFreeDiamondTimes"].AsInt(), 0);

    Game().MoveClock(86400);
    Return();
    // The one claim of the configured limit is back.
    EXPECT_EQ(TextOf("Claims"), "1");
}

INSTANTIATE_TEST_SUITE_P(Of, ClockSetBack, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& isQuit) {
                             // Names the two runs by how the player leaves, where the default
                             // would be a number.
                             return isQuit.param ? "Quit" : "Pause";
                         });

TEST_F(Shop, TheNotEnoughOfferStaysAfterAPurchaseAndClosesAfterAVideo) {
    // Item 1 is the gold: without coins, the hint asked for further down cannot be paid and brings
    // up the offer.
    LaunchAtHome({{"ModBag", JObject{{"1", JObject{{"Amount", 0}}}}}});
    Open([] { ShopTipsDialog::Show(false); });
    CancelBuying("Pack/BtnBuy");
    EXPECT_FALSE(IsTextShown(FailureTip));
    Buy("Pack/BtnBuy");
    // The button is still there to be tapped, which shows that the purchase kept the offer open. A
    // skipped video keeps it open as well, as the next line relies on.
    SkipVideo("FreeDiamond/BtnFree");
    WatchVideo("FreeDiamond/BtnFree");
    EXPECT_FALSE(IsOpen("UI/ShopTipsDialog"));

    OpenLevel(LevelOfSide(5));
    Tap("ToggleTip");
    // Asks for a hint on a row. With no coins this opens the offer instead.
    Tap("Row0");
    Wait(0.4);
    Shot("shop-shortage");
    Events();
    WatchVideo("FreeCoin/BtnFree");
    EXPECT_THAT(Events(),
                ElementsAre("Ad_Reward_Any_Click Push GamePage", "Ad_Reward_GetCoin_Click GamePage",
                            "Ad_Reward_Any_Finish Shop GamePage", "Ad_Reward_GetCoin_Finish GamePage"));
    EXPECT_THAT(Screens(), ElementsAre("UI/GameBoard", "UI/TopPanel"));

    RestartAfterKill();
    // The video's 100 coins are still there: the hint that led to the offer is not bought by
    // itself.
    EXPECT_EQ(Saved(ItemType::Gold), 100);
    // 300 from the pack and 13 from the one whole video.
    EXPECT_EQ(Saved(ItemType::Diamond), StartDiamonds + 300 + 13);
}

TEST_F(Shop, TheSuperGiftIsOfferedAfterEnoughWinsAndOnceMoreThanItsLimit) {
    Options.Config["gift_limit"] = 1;
    LaunchAtHome({{"ModGame", JObject{{"LevelPassTimes", 2}}}});
    LeaveALevel();
    EXPECT_FALSE(IsOpen("UI/SuperGiftDialog"));

    // Set in the running game, so the same session goes from too few wins to enough.
    Client::Ins->Game->LevelPassTimes = 3;
    // With a limit of 1 the offer comes twice and stays away the third time.
    for (const bool isOffered : {true, true, false}) {
        LeaveALevel();
        ASSERT_EQ(IsOpen("UI/SuperGiftDialog"), isOffered);
        if (isOffered) Game().Key("Escape");
        Wait(0.4);
    }
}

TEST_F(Shop, ABoughtSuperGiftIsSavedWithItsGoodsAndNeverOfferedAgain) {
    LaunchAtHome({{"ModGame", JObject{{"LevelPassTimes", 3}}}});
    LeaveALevel();
    CancelBuying("Content/BtnBuy");
    EXPECT_TRUE(IsTextShown(FailureTip));
    Buy("Content/BtnBuy");
    // The purchase closes the offer and leaves home as it was.
    EXPECT_THAT(Screens(), ElementsAre("UI/MainBoard", "UI/TopPanel"));

    RestartAfterKill();
    EXPECT_EQ(Saved(ItemType::Diamond), StartDiamonds + 1000);
    EXPECT_TRUE(Client::Ins->Game->IsNoADS);
    LeaveALevel();
    EXPECT_FALSE(IsOpen("UI/SuperGiftDialog"));
}

TEST_F(Shop, TheWeeklyVipIsBoughtInItsDialog) {
    LaunchAtHome();
    Open(VipDialog::Show);
    EXPECT_EQ(TextOf("Content/BtnBuy"), "$2.99 for a week");
    CancelBuying("Content/BtnBuy");
    EXPECT_FALSE(SavedPlayer("IsVip").OptBool());
    // Empties the list, so that the events of the cancelled order do not mix with those of the
    // purchase.
    Events();
    Buy("Content/BtnBuy");
    EXPECT_THAT(Events(), ElementsAre("VIP_Week_Buy_Click", "VIP_Week_Buy_Finish"));
    EXPECT_FALSE(IsOpen("UI/VipDialog"));

    RestartAfterKill();
    EXPECT_TRUE(SavedPlayer("IsVip").AsBool());
    // The 100 diamonds come with the purchase, and the restart does not add them again.
    EXPECT_EQ(Saved(ItemType::Diamond), StartDiamonds + 100);
}

TEST_F(Shop, ALateReplyIsGrantedAndClosesNothingElse) {
    LaunchAtHome();
    Open([] { ShopTipsDialog::Show(true); });
    // A plain tap instead of WatchVideo, because the dialog has to be closed while the video is
    // still running.
    Tap("FreeCoin/BtnFree");
    HomeFlags::ReturnHome();
    // Long enough for the video to end after its dialog has gone.
    Wait(6);
    EXPECT_EQ(Saved(ItemType::Gold), StartCoins + 100);

    Open(SuperGiftDialog::Show);
    Tap("Content/BtnBuy");
    HomeFlags::ReturnHome();
    // Another dialog now lies where the gift's was. The late answer must grant the gift and leave
    // this one open.
    VipDialog::Show();
    AnswerHost("ConfirmOrder");
    EXPECT_TRUE(SavedPlayer("IsSupperGiftBought").AsBool());
    EXPECT_THAT(Screens(), ElementsAre("UI/MainBoard", "UI/TopPanel", "UI/BlackBg", "UI/VipDialog"));
}

TEST_F(Shop, EveryScreenFitsInEveryLanguage) {
    using enum device::SystemLanguage;
    const std::pair<std::string, std::function<void()>> screens[] = {
        {"coins", [] { ShopDialog::Show(true); }},
        {"diamonds", [] { ShopDialog::Show(false); }},
        {"few-coins", [] { ShopTipsDialog::Show(true); }},
        {"few-diamonds", [] { ShopTipsDialog::Show(false); }},
        {"super-gift", SuperGiftDialog::Show},
        {"vip", VipDialog::Show},
        {"keys", ActivityAdventureShopDialog::show},
    };
    for (const auto language : {English, ChineseSimplified, ChineseTraditional}) {
        // Options are set before the launch, so each language gets a game of its own.
        Options.Language = language;
        // The last language is also shown on a narrow, tall screen. The size is not set back,
        // which is why this language has to stay last.
        if (language == ChineseTraditional) Options.Size = Vec2(540, 1170);
        LaunchAtHome();
        for (const auto& [name, show] : screens) {
            Open(show);
            Shot(fmt::format("shop-{}-{}", static_cast<int>(language), name));
            Game().Key("Escape");
            Wait(0.4);
            // Checks that the screen is closed before the next one opens, so no picture has an
            // older dialog behind it.
            EXPECT_THAT(Screens(), ElementsAre("UI/MainBoard", "UI/TopPanel"));
        }
    }
}

// Without a product list of its own, the game gets the list and the goods from the game service.
class OnlineShop : public Shop {
protected:
    // Links the assets into a temporary folder but leaves out the product list, then points the
    // game to that folder and to the local server. Until a test changes it, the payment result is
    // an empty list, which confirms nothing.
    OnlineShop() {
        for (const auto& asset : std::filesystem::directory_iterator(device::AssetsFolder())) {
            const std::filesystem::path name = asset.path().filename();
            if (name != "OfflineIAP.json")
                std::filesystem::create_symlink(asset.path(), _assets.Path() / name);
        }
        Options.AssetsFolder = _assets.Path();
        Options.Services.Game = _service.Url();
        _service.Answer("/api/report/upload", R"({"P": {}})");
        Serve("getlist", Products);
        Serve("createorder", JObject{{"orderId", "A1"}, {"usPrice", 0.99}, {"cnPrice", 6}});
        Serve("getpayresult", JArray());
    }

    // The result is wrapped as the member P. Serving the same call again replaces its answer.
    void Serve(const std::string& call, const JToken& result) {
        _service.Answer("/api/order/" + call, JObject{{"P", result}}.ToString());
    }

    // Cancels once, then pays, which the service confirms with `coins` in place of the listed goods.
    // The not-enough offer alone says nothing of a failure.
    void CancelThenBuy(std::string_view button, int coins, bool tellsFailure = true) {
        // The amount is copied before the orders, so the check holds whatever earlier purchases
        // have added.
        const int before = Client::Ins->Bag->AcquireItemInfo(ItemType::Gold)->Amount;
        CancelBuying(button);
        EXPECT_EQ(IsTextShown(FailureTip), tellsFailure) << button;
        // With 6 coins the goods read [[1001,6]], and the saved gold must rise by 6 whatever the
        // pack itself lists. The confirmation is served only after the cancelled order, which must
        // find nothing paid.
        const JArray goods = JArray::Parse(fmt::format("[[1001,{}]]", coins));
        Serve("getpayresult", JArray{JObject{{"payload", goods}, {"count", 1}}});
        LookBeforePressing();
        Buy(button);
        // Back to nothing paid, or the next order would be confirmed even when it is cancelled.
        Serve("getpayresult", JArray());
        EXPECT_EQ(Saved(ItemType::Gold), before + coins) << button;
    }

    // Read while the members are built, before the constructor's body serves the list and gives
    // the game a folder without it.
    const JArray Products = JArray::Parse(files::Read(device::AssetsFolder() / "OfflineIAP.json"));

private:
    TempFolder _assets;
    LoopbackServer _service;
};

TEST_F(OnlineShop, EveryKindOfProductPaysWhatTheServiceConfirms) {
    LaunchAtHome();
    Open([] { ShopTipsDialog::Show(false); });
    CancelThenBuy("Pack/BtnBuy", 6, false);
    HomeFlags::ReturnHome();
    GoToPage("TabShop");
    CancelThenBuy("Gift/BtnBuy", 1);
    Tap("BtnDiamond");
    CancelThenBuy("Diamonds/Tiles/Pack2/BtnBuy", 2);
    Tap("BtnCoin");
    CancelThenBuy("Coins/Tiles/Pack2/BtnBuy", 3);
    for (const auto show : {SuperGiftDialog::Show, VipDialog::Show}) {
        Open(show);
        CancelThenBuy("Content/BtnBuy", 4);
    }
    Open(ActivityAdventureShopDialog::show);
    CancelThenBuy("Slot0/BtnBuy", 7);
    Open(ActivityAdventureShopDialog::show);
    CancelThenBuy("Slot2/BtnBuy", 5);
    // Part of the last purchase lies in a chest and not yet in the purse. The restart pays it out,
    // so it is added to the total below.
    const int inChest = SaveFile().Get("ModGame.AdventureBoxTempGold").AsInt();

    RestartAfterKill();
    // 32 is the sum of the confirmed coins: 6 + 1 + 2 + 3 + 4 + 4 + 7 + 5.
    EXPECT_EQ(TextOf("BtnCoin"), std::to_string(StartCoins + 32 + inChest));
    EXPECT_EQ(SavedPlayer("SpecialGiftBuyTimes").AsInt(), 1);
    // Both marks are set although the service confirmed other goods than the listed ones, so they
    // follow the product that was bought.
    EXPECT_TRUE(SavedPlayer("IsSupperGiftBought").AsBool());
}

TEST_F(OnlineShop, AShopWithoutProductsSellsNothingUntilTheListArrives) {
    // Replaces the constructor's answer before the launch, so the game starts with an empty list.
    Serve("getlist", JArray());
    LaunchAtHome();
    GoToPage("TabShop");
    EXPECT_EQ(TextOf("Gift/BtnBuy"), "Unavailable");
    Shot("shop-empty");
    Tap("Gift/BtnBuy");
    Wait(0.1);
    EXPECT_TRUE(IsTextShown(FailureTip));
    // An order without a product fails at once and never gets as far as the host's panel.
    EXPECT_FALSE(IsShown("ConfirmOrder"));
    Open(SuperGiftDialog::Show);
    Shot("shop-empty-gift");
    HomeFlags::ReturnHome();

    Serve("getlist", Products);
    // Asks for the list again. Going to another tab and back then shows the page with the products
    // that arrived.
    Client::Ins->IAP->UpdateProducts({});
    GoToPage("TabPuzzle");
    GoToPage("TabShop");
    EXPECT_EQ(TextOf("Diamonds/Tiles/Pack2"), "400");
    CancelThenBuy("Gift/BtnBuy", 1);
}

// The largest list that the service may send, of which the shop shows the packs that its rows have room for.
TEST_F(OnlineShop, AListAtItsLargestFillsTheRowsAndSellsAsAShortOne) {
    // A copy, so the products added below stay out of the shared list.
    JArray list = Products.Copy();
    std::size_t size = list.ToString().size();
    for (int id = 1000;; ++id) {
        const JObject info{{"ptype", ProductType::Diamond}, {"index", id}};
        const JObject product{{"id", id},
                              {"name", "More"},
                              {"payload", JArray{JArray{ItemTypeIAP::Diamond, id}}},
                              {"info", info},
                              {"usPrice", 1},
                              {"cnPrice", 7},
                              {"googlePlayID", fmt::format("more.{}", id)},
                              {"order", id}};
        // One more for the comma between two entries. The sum is kept by hand, which saves writing
        // out the growing list at each step.
        size += product.ToString().size() + 1;
        // The limit is 1048576 bytes, less 100 for the wrapping that Serve puts around the list.
        // The test comes before Add, so the product that would pass the limit is left out.
        if (size > (std::size_t{1} << 20) - 100) break;
        list.Add(product);
    }
    Serve("getlist", list);
    LaunchAtHome();
    // The whole list is taken in, although the rows show just a part of it.
    EXPECT_EQ(Client::Ins->IAP->Products.Count(), list.Count());
    GoToPage("TabShop");
    Tap("BtnDiamond");
    // The added diamond products must not push the listed pack out of its row.
    EXPECT_EQ(TextOf("Diamonds/Tiles/Pack2"), "400");
    CancelThenBuy("Diamonds/Tiles/Pack2/BtnBuy", 2);
}

}  // namespace
}  // namespace tallygrid
