/*
 * Exercises the desktop host that stands behind NativeModule: adverts, orders, banners, sharing,
 * links and quitting. A Witness in the scene writes the host's replies and the application's
 * pauses into one list, so a test can check their order as well as their content. Tests ask the
 * host for something, let time pass or act on its panels, and then take the list. Two tests look
 * at the edges of a client's life, where quitting must save and a restart must drop the panels of
 * the client before.
 */
#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/core/utility.h"
#include "client/native/native_module.h"
#include "client/purchase/iap_module.h"
#include "host/video_panel.h"
#include "play/play_fixture.h"

namespace tallygrid {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Notes the application's pauses beside the host's replies.
class Witness : public Component {
public:
    HostCallback Note(const std::string& name) {
        // The callback holds a pointer to this Witness, which must still be there when the reply
        // comes. An empty object is noted as "start{}", but a reply without any object as "start
        // none".
        return [this, name](const JObject& reply) {
            _heard.push_back(name + (reply ? reply.ToString() : " none"));
        };
    }
    // Taking the list also empties it, so each check sees only what was heard since the last one.
    std::vector<std::string> Take() { return std::exchange(_heard, {}); }

private:
    void OnApplicationPause(bool paused) override { _heard.push_back(paused ? "pause" : "resume"); }

    std::vector<std::string> _heard;
};

class Host : public PlayFixture {
protected:
    Witness& Start() {
        LaunchAtHome();
        return SceneObject::Create("Witness").AddComponent<Witness>();
    }

    static NativeModule& Native() { return *Client::Ins->Native; }
};

TEST_F(Host, HandsTheSettingsConfigToTheGame) {
    // The configuration has to be set before the launch, because the game receives it while
    // starting.
    Options.Config["rate_show"] = 9;
    Launch();
    EXPECT_EQ(Client::Ins->Config->rate_show, 9);
    EXPECT_THAT(HostCallNames(), testing::IsSupersetOf({"setCallback", "init", "initAds", "updatePrice"}));
    Wait(1);
    // Reading the names also takes them away. An empty list after a second therefore shows that
    // the game makes no further host calls while idle.
    EXPECT_THAT(HostCallNames(), IsEmpty());
}

TEST_F(Host, AVideoCountsOnlyWhenWatchedToItsEnd) {
    Witness& witness = Start();
    Native().ShowVideoAds("", witness.Note("start"), witness.Note("finish"));
    // Stops half a second short of the end, when the start has been answered but not the finish.
    // The pause and the start may come in either order, so that check ignores it.
    Wait(VideoPanel::Seconds - 0.5);
    EXPECT_THAT(witness.Take(), testing::UnorderedElementsAre("pause", "start{}"));
    Wait(1);
    EXPECT_THAT(witness.Take(), ElementsAre("resume", R"(finish{"Status":true})"));

    Native().ShowVideoAds("", {}, witness.Note("finish"));
    Wait(1);
    Tap("SkipVideo");
    // The whole length passes after the skip, so a second answer at the video's regular end would
    // be noticed.
    Wait(VideoPanel::Seconds);
    EXPECT_THAT(witness.Take(), ElementsAre("pause", "resume", R"(finish{"Status":false})"));

    device::SetNetworkReachable(false);
    EXPECT_FALSE(Native().IsVideoAdsReady(""));
}

TEST_F(Host, PanelsTakeTurnsAndOnlyBuyingAnswersWithAnObject) {
    Witness& witness = Start();
    const JObject order{{"name", "Mystery Box"}, {"usPrice", 4.99f}};
    Native().ShowInterAds("", witness.Note("start"), witness.Note("finish"));
    // All three orders are placed while the advert is up. They have to wait for it and then appear
    // one after another, in the order of the calls.
    for (const char* name : {"cancelled", "escaped", "bought"}) Native().Order(order, witness.Note(name));
    Wait(0.5);
    EXPECT_FALSE(IsShown("ConfirmOrder"));
    Tap("CloseAdvert");

    Wait(0.5);
    EXPECT_EQ(TextOf("Sheet/ProductName"), "Mystery Box");
    EXPECT_EQ(TextOf("Sheet/Price"), "$4.99");
    Tap("CancelOrder");
    // The first order is cancelled by its button and the second by the key. The panel uses up the
    // key press, which is why no "quit" call may turn up below.
    Game().Key("Escape");
    Wait(0.5);
    Tap("ConfirmOrder");
    EXPECT_THAT(witness.Take(), ElementsAre("start{}", R"(finish{"Status":true})", "cancelled none",
                                            "escaped none", R"(bought{"Status":true})"));
    EXPECT_THAT(HostCallNames(), Not(Contains("quit")));
}

TEST_F(Host, EveryBannerRequestStartsAndHidingFinishesThem) {
    Witness& witness = Start();
    Native().ShowBannerAds("", witness.Note("start1"), witness.Note("finish1"), false);
    // The banner is already requested, yet the second call gets a start of its own. Hiding then
    // finishes both requests, and hiding once more adds nothing.
    Native().ShowBannerAds("", witness.Note("start2"), witness.Note("finish2"), false);
    Wait(0.1);
    EXPECT_THAT(witness.Take(), ElementsAre("start1{}", "start2{}"));
    EXPECT_EQ(Game().Find("Host/Banner").Place, (Rect{{0, 885}, {540, 960}}));

    Native().HideBannerAds();
    Native().HideBannerAds();
    Wait(0.1);
    EXPECT_THAT(witness.Take(), ElementsAre("finish1{}", "finish2{}"));
    EXPECT_FALSE(IsShown("Host/Banner"));
}

TEST_F(Host, WhatADesktopCannotDoIsStillAnswered) {
    Witness& witness = Start();
    Native().Login(nullptr, witness.Note("login"));
    Native().Restore({}, witness.Note("restore"));
    Native().ConnectSNS("net", witness.Note("connect"));
    Native().CameraScan(witness.Note("scan"));
    Native().SavePhoto(witness.Note("photo"), "a.png", {});
    Native().CheckCloudArchive("a", witness.Note("check"));
    Native().UploadCloudArchive("a", witness.Note("upload"));
    Native().DownloadCloudArchive("a", witness.Note("download"));
    Native().FetchAppLinkData(witness.Note("link"));
    Wait(0.1);
    // Most of these calls are answered with an explicit refusal. Login gets an empty object and
    // Restore no object at all. The replies must come in the order of the calls.
    const std::string refused = R"({"Status":false})";
    EXPECT_THAT(witness.Take(), ElementsAre("login{}", "restore none", "connect" + refused, "scan" + refused,
                                            "photo" + refused, "check" + refused, "upload" + refused,
                                            "download" + refused, "link" + refused));
}

TEST_F(Host, SharesByClipboardAndOpensOnlyWebPages) {
    Start();
    Native().Share("Look at this", "", "https://example.invalid");
    EXPECT_EQ(device::Clipboard(), "Look at this https://example.invalid");
    Wait(1);
    EXPECT_THAT(TextOf("NoticeText"), testing::HasSubstr("clipboard"));
    // Five seconds after sharing, the notice must have gone by itself.
    Wait(4);
    EXPECT_FALSE(IsShown("NoticeText"));

    // Only the web address may be opened; the file address is dropped without a trace in the list.
    Native().OpenNativeView("file:///etc/passwd");
    Native().OpenNativeView("https://example.invalid/terms");
    EXPECT_THAT(Game().OpenedAddresses(), ElementsAre("https://example.invalid/terms"));
}

TEST_F(Host, TheBackKeyAsksBeforeQuitting) {
    Start();
    Tap("BtnCloseTip");
    Game().Key("Escape");
    EXPECT_TRUE(IsShown("ConfirmQuit"));
    // A second press takes the question back instead of confirming it.
    Game().Key("Escape");
    EXPECT_FALSE(IsShown("ConfirmQuit"));

    // With the save deleted, the guide state read at the end can only come from a save written
    // after this point.
    std::filesystem::remove(DataFolder / "SaveData");
    Game().Key("Escape");
    Wait(0.5);
    Tap("ConfirmQuit");
    EXPECT_FALSE(Game().IsRunning());
    EXPECT_EQ(SaveFile().Get("ModGame.GuideState").OptInt(), 2);
}

TEST_F(Host, ARestartTakesThePanelsAwayAndTheNextClientGetsItsOwn) {
    Start();
    // This callback belongs to the client that is about to be replaced, so any call to it fails
    // the test. The wait after the restart covers the video's full length to catch a late reply.
    Native().ShowVideoAds("", {}, [](const JObject&) { ADD_FAILURE() << "an earlier client was answered"; });
    Wait(1);
    Client::Ins->RestartGame();
    Wait(VideoPanel::Seconds);
    EXPECT_FALSE(IsShown("SkipVideo"));

    bool wasRewarded = false;
    Utility::Ads_ShowVideo([&] { wasRewarded = true; });
    Wait(VideoPanel::Seconds + 0.5);
    EXPECT_TRUE(wasRewarded);
}

TEST_F(Host, EveryPanelAndProductReadsWellInEveryLanguage) {
    using enum device::SystemLanguage;
    for (const device::SystemLanguage language : {English, ChineseSimplified, ChineseTraditional}) {
        const std::string prefix = "host_" + device::LanguageName(language) + "_";
        Options.Language = language;
        Start();
        Native().ShowBannerAds("", {}, {}, false);
        Native().Review();
        Native().Quit();
        Native().ShowInterAds("", {}, {});
        Native().ShowVideoAds("", {}, {});
        // The panels come up in the order of the requests, and each Escape closes one and makes
        // room for the next.
        for (const char* panel : {"quit", "interstitial", "video"}) {
            Wait(0.5);
            Shot(prefix + panel);
            Game().Key("Escape");
        }
        const std::vector<IAPProductPtr> products = Client::Ins->IAP->GetProductList();
        for (const IAPProductPtr& product : products) {
            product->Consumable({}, false);
            Wait(0.3);
            EXPECT_EQ(TextOf("Sheet/Price"), product->LocalPrice());
            // Compares two truths: in English the sheet shows the order's own name, and in the
            // other languages it must show a different one.
            EXPECT_EQ(TextOf("Sheet/ProductName") == product->PayOrder->Name, language == English);
            if (product == products.back()) Shot(prefix + "order");
            Tap("CancelOrder");
        }
    }
}

}  // namespace
}  // namespace tallygrid
