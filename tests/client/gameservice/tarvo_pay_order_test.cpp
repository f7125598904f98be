/*
 * Takes products from a list to a finished payment and adds up the goods that were paid for. The
 * helpers turn the callbacks into return values: each starts a call, waits for the web replies and
 * hands back what the callback received. A product comes either from an offline list, which is
 * paid without the service, or from the service, which must first create an order. The answers
 * that the local server gives decide between success and failure.
 */
#include "client/gameservice/tarvo_pay_order.h"

#include <gmock/gmock.h>

#include "support/game_service_fixture.h"

namespace tallygrid {
namespace {

// Serves as an entry of the offline list and of the service's reply alike, so both ways can be
// compared on the same product.
const std::string Product = R"({"id":7,"name":"Gems","payload":[[1000,300]],"info":{},"usPrice":1.5,)"
                            R"("cnPrice":9.5,"googlePlayID":"gems","order":2})";
// Has no braces, so that a test can add further members before closing the object.
const std::string Buyer = R"("appId":"test-app","pkgType":"test-package","udid":"device-1","uid":"device-1")";

class TarvoPayOrderTest : public GameServiceFixture {
protected:
    TarvoPayOrderTest() { StartClient(); }

    std::vector<TarvoPayOrder> List(const std::string& offlineList) {
        // The callback writes to this local variable, so the replies are awaited before returning.
        // If no callback came, value() throws instead of passing off an empty list as the result.
        std::optional<std::vector<TarvoPayOrder>> list;
        TarvoPayOrder::GetOrderList([&](const auto& orders) { list = orders; }, offlineList);
        AwaitWebReplies();
        return list.value();
    }

    // The order record that the host is given, or "failed".
    std::string Pay(const TarvoPayOrder& order) {
        std::string outcome;
        // The host's part is played by a function that hands the order record straight back, so a
        // successful payment yields the very record that the host would see.
        order.StartPay(
            1, {{"productType", 2}, {"desc", "Shiny"}, {"payType", "test"}},
            [](const JObject& record, const auto& callback) { callback(record); },
            [&](const JObject& reply) { outcome = reply ? reply.ToString() : "failed"; });
        AwaitWebReplies();
        return outcome;
    }

    std::string PaidGoods() {
        std::string outcome;
        TarvoPayOrder::GetPayResult(
            [&](const JArray& goods) { outcome = goods ? goods.ToString() : "failed"; });
        AwaitWebReplies();
        return outcome;
    }
};

TEST_F(TarvoPayOrderTest, AnOfflineProductIsPaidWithoutTheService) {
    // The first entry has nothing but an id. It is dropped with one error, and the complete
    // product after it is still read.
    const std::vector<TarvoPayOrder> orders = List(R"([{"id":1},)" + Product + "]");
    EXPECT_EQ(TakeErrors().size(), 1);
    ASSERT_EQ(orders.size(), 1);
    EXPECT_EQ(Pay(orders[0]), R"({"id":7,"name":"Gems","storeID":"gems","uid":"device-1","usPrice":1.5,)"
                              R"("cnPrice":9.5,"count":1,"desc":"Shiny","type":2})");
    // The only requests are log uploads, so neither the list nor the order went to the service.
    EXPECT_EQ(Server.Requests().size(), Server.Requests(Upload).size());
}

TEST_F(TarvoPayOrderTest, AnOnlineProductIsPaidOnTheServicesTerms) {
    // The server has no reply for the list yet, which gives no products rather than a failure.
    EXPECT_TRUE(List("").empty());
    Server.Answer("/api/order/getlist", R"({"P":[)" + Product + "]}");
    const TarvoPayOrder order = List("").at(0);
    EXPECT_EQ(Sent("/api/order/getlist").back().ToString(), "{" + Buyer + "}");

    const std::string create = "/api/order/createorder";
    Server.Answer(create, R"({"E":"sold out"})");
    EXPECT_EQ(Pay(order), "failed");
    Server.Answer(create, R"({"P":{"usPrice":0.5,"cnPrice":3.5,"orderId":"o1"}})");
    // The prices of the created order, 0.5 and 3.5, replace the 1.5 and 9.5 of the product. The
    // record also gains the orderId and an "ext" that an offline payment doesn't have.
    EXPECT_EQ(Pay(order), R"({"id":7,"name":"Gems","storeID":"gems","uid":"device-1","usPrice":0.5,)"
                          R"("cnPrice":3.5,"orderId":"o1","count":1,"desc":"Shiny","type":2,"ext":{}})");
    EXPECT_EQ(Sent(create).back().ToString(), "{" + Buyer + R"(,"id":7,"count":1,"payType":"test"})");
}

TEST_F(TarvoPayOrderTest, PaidGoodsAreAddedUpByKind) {
    EXPECT_EQ(PaidGoods(), "failed");
    Server.Answer("/api/order/getpayresult",
                  R"({"P":[{"payload":[[1000,300],[1001,5]],"count":2},{"payload":[[1001,5]],"count":0},)"
                  R"({"payload":[[1000,1],[5000],[1001,-1]],"count":1}]})");
    // Each amount is multiplied by its purchase's count: 1000 gets 300 x 2 + 1 = 601, and 1001
    // gets 5 x 2 + 5 x 0 - 1 = 9. A kind without an amount counts as 0 but is still listed. Kinds
    // appear in the order in which they are first met.
    EXPECT_EQ(PaidGoods(), "[[1000,601],[1001,9],[5000,0]]");

    Server.Answer("/api/order/getpayresult",
                  R"({"P":[{"payload":[[1000,1]],"count":2000000000},{"payload":[[1001,5]],"count":1}]})");
    // The product 1 x 2000000000 would fit an int, yet that purchase is left out whole and
    // reported. The one after it still counts.
    EXPECT_EQ(PaidGoods(), "[[1001,5]]");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("2000000000")));

    Server.Answer(
        "/api/order/getpayresult",
        R"({"P":[{"payload":[[1001,2147483647],[1000,7]],"count":2},{"payload":[[7000,-1500000000]],)"
        R"("count":2}]})");
    // Sums outside the range of an int stop at its ends: 2147483647 x 2 gives 2147483647, and
    // -1500000000 x 2 gives -2147483648. The errors name the full results, and 1000 in the same
    // purchase still gets its 7 x 2 = 14.
    EXPECT_EQ(PaidGoods(), "[[1001,2147483647],[1000,14],[7000,-2147483648]]");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("4294967294"), testing::HasSubstr("-3000000000")));
}

}  // namespace
}  // namespace tallygrid
