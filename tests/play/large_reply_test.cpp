/*
 * Lets a local game service report one payment with a huge count, and checks that the diamonds are
 * added up, granted once and saved. The icons that fly to the top bar must stay few however large
 * the grant is. Later requests get an empty list, so the amount must not change again.
 */
#include "client/core/client.h"
#include "client/core/defines.h"
#include "client/native/native_module.h"
#include "game/player/player_module.h"
#include "play/play_fixture.h"
#include "screens/currency/effect_manager.h"
#include "screens/currency/top_panel.h"
#include "support/loopback_server.h"

namespace tallygrid {
namespace {

using testing::SizeIs;

constexpr const char* PayResultPath = "/api/order/getpayresult";

// A game service whose replies stay well within their size limit, and name a great many things.
class LargeReply : public PlayFixture {
protected:
    LargeReply() {
        Options.Services.Game = Service.Url();
        Service.Answer("/api/report/upload", R"({"P":{}})");
        Service.Answer(PayResultPath, R"({"P":[]})");
    }

    static int Diamonds() { return Client::Ins->Player->GetStamina(); }
    static int IconsInFlight() { return EffectManager::Ins()->Object().ChildCount(); }

    LoopbackServer Service;
};

TEST_F(LargeReply, APaymentCountedManyTimesIsGrantedOnceWithItsGoodsAddedUp) {
    // Fifty goods of one diamond, paid for a thousand times over: a reply of 500 bytes.
    JArray payload;
    // 50 goods of 1 diamond, times a count of 1000, make 50,000; with the 50 held at the start
    // that is 50,050.
    for (int good = 0; good < 50; ++good) payload.Add(JArray{1000, 1});
    Service.Answer(PayResultPath,
                   JObject{{"P", JArray{JObject{{"payload", payload}, {"count", 1000}}}}}.ToString());
    LaunchAtHome();
    // Stops at the first frame that shows the grant, while its icons can still be counted in
    // flight.
    for (int frame = 0; frame < 600 && Diamonds() == 50; ++frame) Game().RunFrames(1);
    EXPECT_EQ(Diamonds(), 50'050);
    EXPECT_LE(IconsInFlight(), 2 * TopPanel::DiamondsInFlight);
    Service.Answer(PayResultPath, R"({"P":[]})");
    Wait(1.5);
    EXPECT_EQ(TextOf("BtnDiamond/Numbers/Amount"), "50050");
    EXPECT_EQ(IconsInFlight(), 0);

    Client::Ins->Native->OnEvent(Defines::IAPResultEvent, "{}");
    Wait(0.5);
    RestartAfterKill();
    Wait(0.5);
    // One request each for the launch, the result event and the restart.
    EXPECT_THAT(Service.Requests(PayResultPath), SizeIs(3));
    EXPECT_EQ(Diamonds(), 50'050);
    EXPECT_EQ(SaveFile().Get("ModBag.2.Amount").AsInt(), 50'050);
}

}  // namespace
}  // namespace tallygrid
