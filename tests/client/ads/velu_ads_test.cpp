/*
 * Runs the promotion adverts against a loopback server that plays both the service and the source
 * of the pictures. The fixture points the promotion address at it, turns TVMode on and prepares a
 * good advert. StartAds then starts the client and waits for the fetch that is made at start, so
 * whatever should affect that fetch has to be set before it. Later requests to the service need
 * AwaitWebReplies before their results are checked, while LoadPicture has its result when it
 * returns.
 */
#include "client/ads/velu_ads.h"

#include <gmock/gmock.h>

#include "client/ads/ads_module.h"
#include "client/core/client_config.h"
#include "client/core/service_addresses.h"
#include "engine/graphics/bitmap.h"
#include "engine/platform/files.h"
#include "support/client_fixture.h"
#include "support/folder_listing.h"
#include "support/loopback_server.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr const char* FetchPath = "/api/Adv/get_adv";
constexpr const char* RewardPath = "/api/Adv/get_adv_reward";
constexpr const char* NoConnectionTip = "GAMECLIENT_VLPASSLOGIN_REQUESTCALLBACK_1";

class Promotion : public ServiceFixture {
protected:
    Promotion() {
        ServiceAddresses::Ins().Promotion = Service.Url();
        Settings["TVMode"] = true;
        Host->Config["VeluAppID"] = "app9";
        Host->Return(HostFunction::GetDeviceID, "dev1");
        AddTexts({NoConnectionTip});
        Service.Answer(FetchPath, JObject{{"code", 1}, {"data", Advert}}.ToString());
    }

    AdsModule& StartAds() {
        AdsModule& ads = *StartClient().Ads;
        AwaitWebReplies();
        return ads;
    }

    // A record of its own, as each run has.
    VeluAdInfoPtr LoadPicture() const {
        const auto advert = std::make_shared<VeluAdInfo>(Advert);
        // The new record holds no textures yet, so whatever it shows comes from the cache or from
        // the server.
        advert->LoadADTexture();
        return advert;
    }

    // Declared before Advert, whose initializer asks it for the address of the picture.
    LoopbackServer Service;
    const JObject Advert{
        {"id", 7}, {"type", 2}, {"url", "https://game.invalid"}, {"img", Service.Url("/7.png")}};
};

TEST_F(Promotion, OutsideTVModeThereIsNone) {
    // Set before the start, because the first fetch would otherwise already be on its way.
    Settings["TVMode"] = false;
    AdsModule& ads = StartAds();
    ads.ShowVeluAd({});
    ads.CloseVeluAd();
    AwaitWebReplies();
    EXPECT_FALSE(ads.VeluAdInfo());
    EXPECT_FALSE(ads.IsVeluAdReady());
    EXPECT_THAT(Service.Requests(), IsEmpty());
}

TEST_F(Promotion, FetchesAtStartAndKeepsQuietInTheWindow) {
    const AdsModule& ads = StartAds();
    EXPECT_EQ(Service.Requests(FetchPath).at(0).Body, "app_id=app9&udid=dev1");
    // The record writes out the fields that were served and adds `rewarded`, which the service did
    // not send.
    EXPECT_EQ(ads.VeluAdInfo()->ToJson().ToString(), Advert.Copy().Merge({{"rewarded", false}}).ToString());
    EXPECT_TRUE(ads.IsVeluAdReady());

    // This test sets no time of its own, so the window has to cover whatever day and hour it runs
    // at.
    Client::Ins->Config->UpdateThirdConfig(JObject::Parse(R"({"AdHideTime":[[1,0],[0,24]]})"));
    EXPECT_FALSE(ads.IsVeluAdReady());
}

TEST_F(Promotion, AFailedFetchReportsOnceAndKeepsTheAdvert) {
    AdsModule& ads = StartAds();
    const VeluAdInfoPtr held = ads.VeluAdInfo();
    std::vector<std::string> errors;
    // A refusal with a message, a list instead of an object, data of the wrong type, and an object
    // without a code. The first must pass on the service's own words; for the last two any text
    // will do that is not empty.
    for (const char* reply : {R"({"code":0,"msg":"Sold out"})", "[]", R"({"code":1,"data":5})", "{}"}) {
        Service.Answer(FetchPath, reply);
        ads.VeluAds->GetAd([&](bool success, const VeluAdInfoPtr& advert, const std::string& error) {
            EXPECT_FALSE(success || advert);
            errors.push_back(error);
        });
        AwaitWebReplies();
    }
    EXPECT_THAT(errors, ElementsAre("Sold out", "返回值为空", testing::Ne(""), testing::Ne("")));
    // Compares pointers: the very record from before the failures is still in place, not an equal
    // one.
    EXPECT_EQ(ads.VeluAdInfo(), held);
    EXPECT_THAT(std::exchange(Log.Errors, {}), SizeIs(2));
}

TEST_F(Promotion, ACallbackThatThrowsIsCalledOnce) {
    int calls = 0;
    // Were the exception taken for a failed fetch, the same callback would be called again with
    // the error. The count rules that out.
    StartAds().VeluAds->GetAd([&](auto...) {
        ++calls;
        throw std::runtime_error("broken listener");
    });
    AwaitWebReplies();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(std::exchange(Log.Errors, {}), ElementsAre(testing::HasSubstr("broken listener")));
}

TEST_F(Promotion, WithoutAnAddressAskingFailsCleanly) {
    // Also clears the address that the fixture has set, and does so before the client starts.
    ServiceAddresses::Ins() = {};
    std::vector<bool> rewards;
    StartAds().ShowVeluAd([&](bool isGranted) { rewards.push_back(isGranted); });
    // Nothing is awaited in between, so the refusal has to arrive before ShowVeluAd returns.
    EXPECT_THAT(rewards, ElementsAre(false));
    EXPECT_THAT(Screens->Tips, ElementsAre(NoConnectionTip));
    EXPECT_FALSE(Screens->IsWaiting);
}

TEST_F(Promotion, AnAcceptedClaimUsesUpTheRewardWhateverItGrants) {
    StartAds();
    struct Case {
        const char* Reply;
        bool IsGranted;
        bool IsRewarded;
    };
    const Case cases[]{{R"({"code":1,"data":{"reward":false}})", false, true},
                       {R"({"code":1,"data":{}})", false, true},
                       {R"({"code":2,"msg":"Not installed"})", false, false},
                       {R"({"code":1,"data":{"reward":true}})", true, true}};
    for (const auto& [reply, isGranted, isRewarded] : cases) {
        SCOPED_TRACE(reply);
        // IsRewarded stays with the record, so each case needs a fresh one.
        const auto advert = std::make_shared<VeluAdInfo>(Advert);
        Service.Answer(RewardPath, reply);
        std::vector<bool> reports;
        advert->GetReward([&](bool report) { reports.push_back(report); });
        AwaitWebReplies();
        EXPECT_THAT(reports, ElementsAre(isGranted));
        EXPECT_EQ(advert->IsRewarded, isRewarded);
    }
    EXPECT_EQ(Service.Requests(RewardPath).at(0).Body, "app_id=app9&udid=dev1&adv_id=7");
    // Looked at after all four cases: only the refused claim told the player anything.
    EXPECT_THAT(Screens->Tips, ElementsAre("Not installed"));
}

TEST_F(Promotion, OnlyAGoodPictureStaysInTheCache) {
    StartAds();
    const std::filesystem::path cache = DataFolder / "ADImages/7";
    Service.Answer("/7.png", "<html>");
    EXPECT_FALSE(LoadPicture()->QRCodeTexture);
    EXPECT_THAT(files::List(cache), IsEmpty());

    Service.Answer("/7.png", Bitmap(4, 4).EncodePng());
    EXPECT_TRUE(LoadPicture()->QRCodeTexture);
    EXPECT_TRUE(LoadPicture()->ADTexture);
    // One request brought the page that is no picture and one the good picture; the second good
    // load came from the cache.
    EXPECT_THAT(Service.Requests("/7.png"), SizeIs(2));

    // The first load finds the damaged file and fails. The next succeeds, so the file was not kept
    // but fetched anew.
    files::Replace(files::List(cache).at(0), "damaged");
    EXPECT_FALSE(LoadPicture()->ADTexture);
    EXPECT_TRUE(LoadPicture()->ADTexture);
    const auto failure = StartsWith("Download Texture Fail! Error:");
    EXPECT_THAT(std::exchange(Log.Errors, {}), ElementsAre(failure, failure));
}

// Pictures behind a link in the place of their folder lie outside the data folder, and stay as they were.
TEST_F(Promotion, APictureIsCachedInAFolderOfTheGamesOwn) {
    const TempFolder outside;
    // Lies under the advert's id, 7, where a cache that followed the link would come upon it.
    files::Replace(outside / "7/picture", "outside");
    std::filesystem::create_symlink(outside.Path(), DataFolder / "ADImages");
    const auto kept = ListingOf(outside.Path());
    StartAds();
    Service.Answer("/7.png", Bitmap(4, 4).EncodePng());
    EXPECT_TRUE(LoadPicture()->ADTexture);
    EXPECT_EQ(ListingOf(outside.Path()), kept);
    const std::vector<std::filesystem::path> cached = files::List(DataFolder / "ADImages/7");
    // Stops the test here if the list is empty, before its first entry is used.
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_TRUE(IsOwnFile(DataFolder.Path(), cached[0].lexically_relative(DataFolder.Path())));
}

}  // namespace
}  // namespace tallygrid
