/*
 * Runs the shop against a scripted host and, for online orders, a loopback web server. A purchase
 * sends an order to the host and ends in the buyer's callback, which gets the goods or null.
 * Offline goods are handed to that callback without touching the bag, while payments confirmed by
 * the server are granted to the bag directly. The fixture's Products must be set before the client
 * starts, since the list is read during start-up.
 */
#include "client/purchase/iap_module.h"

#include <gmock/gmock.h>

#include "client/core/defines.h"
#include "client/core/service_addresses.h"
#include "client/native/native_module.h"
#include "framework/localization/localization.h"
#include "support/game_fixture.h"
#include "support/loopback_server.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One row of the product list. The order is written twice: as the place in the list, and as the
// index by which a product is looked up within its ptype.
JObject Product(int id, int order, const JArray& goods, IAPProductType type = IAPProductType::Consumable) {
    return {{"id", id},
            {"name", "Pack"},
            {"payload", goods},
            {"info", JObject{{"type", type}, {"ptype", ProductType::Diamond}, {"index", order}}},
            {"usPrice", 0.99},
            {"cnPrice", 6},
            {"googlePlayID", fmt::format("pack.{}", id)},
            {"order", order}};
}

// Goods are a list of pairs of kind and amount, so Coins(10) reads [[1001,10]].
JArray Coins(int amount) {
    return JArray{JArray{ItemTypeIAP::Coin, amount}};
}

class PurchaseTest : public GameFixture {
protected:
    static IAPModule& Shop() { return *Client::Ins->IAP; }

    // Notes each answer as text, or "failed".
    GoodsCallback Buyer() {
        return [this](const JArray& goods) { Received.push_back(goods ? goods.ToString() : "failed"); };
    }

    // Order and Restore both carry their callback number as the second argument, hence position 1.
    // The call must have been made before this, or there is no number to answer.
    void HostAnswers(HostFunction function, const std::string& reply) {
        Host->Reply(function, 1, reply);
        RunFrames(2);
    }

    std::vector<std::string> Received;
};

TEST_F(PurchaseTest, BadRowsAreLeftOutOfTheList) {
    // The row with ID 7 lacks its other fields, and the third row repeats ID 1. Each is reported
    // and skipped without stopping start-up.
    Products = JArray{Product(1, 2, Coins(10)), JObject{{"id", 7}}, Product(1, 0, Coins(99)),
                      Product(2, 1, Coins(20), IAPProductType::Subscription)};
    ASSERT_TRUE(StartClient().Inited());
    EXPECT_THAT(std::exchange(Log.Errors, {}), ElementsAre(HasSubstr("\"id\":7"), HasSubstr("ID 1")));

    const std::vector<IAPProductPtr> list = Shop().GetProductList();
    ASSERT_EQ(list.size(), 2);
    // The list is sorted by order: product 2 has order 1 and comes before product 1 with order 2.
    EXPECT_EQ(list[0]->ID, 2);
    // Ten coins, not 99, show that the first of two rows with the same ID is kept.
    EXPECT_EQ(Shop().FindProduct(ProductType::Diamond, 2)->AmountOf(ItemTypeIAP::Coin), 10);
    EXPECT_EQ(Shop().FindProduct(ProductType::Coin, 2), nullptr);
    // The host gets each store identifier with its product type: 0 for the consumable, 2 for the
    // subscription.
    EXPECT_EQ(Host->LastArgs(HostFunction::UpdatePrice)[0].AsString(), R"({"pack.1":0,"pack.2":2})");
}

TEST_F(PurchaseTest, TheStoresPriceGoesBeforeTheListedOne) {
    Products = JArray{Product(1, 0, Coins(10)), Product(2, 1, Coins(20))};
    StartClient();
    const std::vector<IAPProductPtr> list = Shop().GetProductList();
    EXPECT_EQ(list[0]->LocalPrice(), "$0.99");
    Localization::SetLanguage(LanguageEnum::zh);
    EXPECT_EQ(list[0]->LocalPrice(), "￥6");

    Client::Ins->Native->OnEvent(Defines::IAPUpdateEvent, R"({"pack.1": "1,09 €"})");
    Client::Ins->Native->OnEvent(Defines::IAPUpdateEvent, R"({"pack.2": "2,19 €"})");
    // The language is still Chinese here, so the store's price goes before both listed ones. The
    // second event names pack.2 alone and must leave the price of pack.1 as it was.
    EXPECT_EQ(list[0]->LocalPrice(), "1,09 €");
    EXPECT_EQ(list[1]->LocalPrice(), "2,19 €");
}

TEST_F(PurchaseTest, AnOfflineProductGivesItsGoodsOnceTheHostConfirms) {
    Products = JArray{Product(1, 0, Coins(10)), Product(2, 1, Coins(20), IAPProductType::NonConsumable)};
    StartClient();
    const std::vector<IAPProductPtr> held = Shop().GetProductList();
    held[0]->Consumable(Buyer());
    HostAnswers(HostFunction::Order, "");
    held[0]->Consumable(Buyer());
    // The list is dropped while an order is waiting. The held product must still give its goods
    // when the host answers.
    Shop().UpdateProducts(nullptr);
    HostAnswers(HostFunction::Order, "{}");
    // A product without data fails without asking the host.
    IAPProduct(nullptr).Consumable(Buyer());
    EXPECT_THAT(std::exchange(Received, {}), ElementsAre("failed", "[[1001,10]]", "failed"));

    // A consumable cannot be restored, so this one fails at once and the host's answer below
    // belongs to the second product.
    held[0]->Restore(Buyer());
    held[1]->Restore(Buyer());
    HostAnswers(HostFunction::Restore, "{}");
    EXPECT_THAT(Received, ElementsAre("failed", "[[1001,20]]"));
    // Still the starting amount: the shop passes offline goods to the callback and leaves granting
    // them to the caller.
    EXPECT_EQ(Amount(ItemType::Gold), 200);
}

TEST_F(PurchaseTest, EveryKindOfGoodsIsGrantedAndSaved) {
    StartClient();
    const auto& payments = Watch(TaskModule::EventOnAnyPayment);
    const auto& vips = Watch(GameModule::EventOnChangeVip);
    // An empty or a missing result changes nothing, so there is nothing to save.
    Shop().UpdateResults(JArray());
    Shop().UpdateResults(nullptr);
    EXPECT_FALSE(SaveAfterFrame());

    // Unknown kinds, rows that are no pair and coins without an amount are skipped, without
    // holding up the rows after them. The starting 200 of item 1 and 50 of item 2 grow by 1000 and
    // 300 to 1200 and 350.
    Shop().UpdateResults(JArray::Parse(
        "[[7001, 1], [42, 1], [], 3, [1001], [1000, 300], [1001, 1000], [7000, 3], [5000], [6000], [6000]]"));
    const JObject save = SaveAfterFrame();
    EXPECT_EQ(save["ModBag"].ToString(), R"({"1":{"Amount":1200},"2":{"Amount":350},"3":{"Amount":3}})");
    EXPECT_TRUE(save.Get("ModGame.IsNoADS").AsBool());
    EXPECT_TRUE(save.Get("ModPlayer.IsVip").AsBool());
    EXPECT_TRUE(Game().AdventureBoxList.empty());
    // One payment event covers the whole list, however many rows it has.
    EXPECT_EQ(payments.size(), 1);
    EXPECT_EQ(vips.size(), 1);
}

class OnlinePurchaseTest : public PurchaseTest {
protected:
    OnlinePurchaseTest() {
        ServiceAddresses::Ins().Game = Service.Url();
        // Without a local list, the products can come from the server alone.
        Products = nullptr;
        Service.Answer("/api/report/upload", R"({"P": {}})");
        Serve("getlist", JArray{Product(1, 0, Coins(10))});
        Serve("createorder", JObject{{"orderId", "A1"}, {"usPrice", 0.99}, {"cnPrice", 6}});
        ConfirmPayments(1);
        // The client sends its requests while starting, so the answers have to be in place by now.
        StartClient();
        AwaitWebReplies();
    }

    void Serve(const std::string& call, const JToken& result) {
        Service.Answer("/api/order/" + call, JObject{{"P", result}}.ToString());
    }

    void ConfirmPayments(int count) {
        Serve("getpayresult", JArray{JObject{{"payload", Coins(10)}, {"count", count}}});
    }

    // The first wait lets the server create the order, since the host is asked after that and has
    // nothing to answer before. The last two let the requests that follow the host's answer
    // finish.
    void Pay(bool isOnline) {
        Shop().GetProductList().at(0)->Consumable(Buyer(), isOnline);
        AwaitWebReplies();
        HostAnswers(HostFunction::Order, "{}");
        AwaitWebReplies();
        AwaitWebReplies();
    }

    LoopbackServer Service;
};

TEST_F(OnlinePurchaseTest, ConfirmedPaymentsAreCollectedAtStartUpAndOnTheHostsWord) {
    // The 200 at the start and one confirmed payment of 10.
    EXPECT_EQ(Amount(ItemType::Gold), 210);
    Pay(true);
    // An online purchase succeeds with an empty list, as its goods arrive through the confirmed
    // payments and not through the buyer.
    EXPECT_THAT(Received, ElementsAre("[]"));
    ConfirmPayments(2);
    Client::Ins->Native->OnEvent(Defines::IAPResultEvent, "{}");
    AwaitWebReplies();
    // Two payments of 10 coins on top of the 210.
    EXPECT_EQ(Amount(ItemType::Gold), 230);
}

TEST_F(OnlinePurchaseTest, AFailedListRequestLosesNeitherGoodsNorProducts) {
    Service.Answer("/api/order/getlist", "", 500);
    // The goods must arrive although the list cannot be fetched. The next Pay then takes the first
    // product with at(), which would throw if the failed request had emptied the list.
    Pay(false);
    Service.Answer("/api/order/getpayresult", "", 500);
    Pay(false);
    EXPECT_THAT(Received, ElementsAre("[[1001,10]]", "failed"));
}

}  // namespace
}  // namespace tallygrid
