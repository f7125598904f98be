/*
 * Shows the TV advert dialog in the real game, with a loopback server in place of the advert
 * service. The fixture's constructor prepares the assets, the service address and a first advert,
 * all before the test body launches the game. Tests then change the server's answers between steps
 * and judge the outcome by the requests it received, by scanning the code in a screenshot, by the
 * colour of a pixel and by the results collected in Rewards.
 */
#include "client/ads/ads_module.h"
#include "client/core/client.h"
#include "engine/platform/files.h"
#include "framework/security/des_util.h"
#include "play/play_fixture.h"
#include "support/loopback_server.h"
#include "support/qr_scanner.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr const char* FetchPath = "/api/Adv/get_adv";
constexpr const char* RewardPath = "/api/Adv/get_adv_reward";
constexpr const char* Link = "https://another-game.invalid/get?from=tv";
// One flat colour fills the picture, so a single pixel at the frame's centre tells whether it is
// shown.
constexpr Pixel PictureColour{200, 40, 120, 255};

class TVAdvert : public PlayFixture {
protected:
    TVAdvert() {
        UseAssetsOfATV();
        Options.Services.Promotion = Service.Url();
        Offer(VeluAdType::View);
        Service.Answer("/7.png", Bitmap(160, 90, PictureColour).EncodePng());
    }

    void Offer(VeluAdType type, const std::string& link = Link, const std::string& picture = "/7.png") {
        const JObject advert{{"id", 7}, {"type", type}, {"url", link}, {"img", Service.Url(picture)}};
        // Changes what the next fetch gets, not an advert that the game already holds.
        Service.Answer(FetchPath, JObject{{"code", 1}, {"data", advert}}.ToString());
    }

    void ShowAdvert() {
        // Each result is appended in order of arrival, so Rewards spans all the adverts of a test.
        Client::Ins->Ads->ShowVeluAd([this](bool isGranted) { Rewards.push_back(isGranted); });
        Wait(0.5);
    }

    Pixel PixelAt(std::string_view path) {
        const Vec2 place = CenterOf(path);
        return Game().Shot().At(static_cast<int>(place.x), static_cast<int>(place.y));
    }

    LoopbackServer Service;
    std::vector<bool> Rewards;

private:
    void UseAssetsOfATV() {
        for (const auto& asset : std::filesystem::directory_iterator(device::AssetsFolder())) {
            std::filesystem::create_symlink(asset.path(), _assets / asset.path().filename());
        }
        // The link has to go first, so that the write below cannot follow it into the real assets,
        // which the other entries still point to.
        files::Remove(_assets / "ClientConfig.txt");
        files::Replace(_assets / "ClientConfig.txt", DESUtil::DefaultEncrypt(R"({"TVMode": true})"));
        Options.AssetsFolder = _assets.Path();
    }

    TempFolder _assets;
};

TEST_F(TVAdvert, IsFetchedShownAndCached) {
    LaunchAtHome();
    ShowAdvert();
    EXPECT_THAT(Service.Requests(FetchPath), SizeIs(1));
    EXPECT_EQ(ScanQRCode(Game().Shot()), Link);
    EXPECT_TRUE(IsShown("goView") && !IsShown("goInstall"));
    EXPECT_FALSE(IsShown("Content/btnBack"));
    Wait(3);
    Shot("advert_en");
    Tap("Content/btnBack");
    EXPECT_FALSE(IsOpen("UI/VeluAdDialog"));
    // A second fetch has gone out by the time the dialog is closed, although no second advert was
    // asked for.
    EXPECT_THAT(Service.Requests(FetchPath), SizeIs(2));

    Offer(VeluAdType::Install);
    Options.Language = device::SystemLanguage::ChineseSimplified;
    Restart();
    ShowAdvert();
    Shot("advert_zh");
    EXPECT_TRUE(IsShown("goInstall"));
    EXPECT_EQ(PixelAt("Frame/img"), PictureColour);
    // The count covers both runs: the picture fetched in the first is kept and serves the second,
    // even though the advert itself has changed.
    EXPECT_THAT(Service.Requests("/7.png"), SizeIs(1));
}

TEST_F(TVAdvert, ClosesOnlyWhenTheRewardIsGrantedAndAsksForItOnce) {
    LaunchAtHome();
    ShowAdvert();
    Service.Answer(RewardPath, R"({"code":1,"data":{"reward":false}})");
    Tap("BtnReward");
    EXPECT_TRUE(IsOpen("UI/VeluAdDialog"));
    Tap("BtnReward");
    Wait(0.5);
    EXPECT_TRUE(IsTextShown("奖励已经领取过啦"));
    // The second tap is answered with the tip alone and sends no request.
    EXPECT_THAT(Service.Requests(RewardPath), SizeIs(1));

    // The back button is not there at first, as the test above checks, so it needs this wait
    // before it can be tapped.
    Wait(3);
    // Set before the dialog closes, so that a fetch made on closing already gets advert 8.
    Service.Answer(FetchPath, R"({"code":1,"data":{"id":8,"type":1,"url":"","img":""}})");
    Tap("Content/btnBack");
    Wait(0.5);
    ShowAdvert();
    Service.Answer(RewardPath, R"({"code":1,"data":{"reward":true}})");
    Tap("BtnReward");
    EXPECT_FALSE(IsOpen("UI/VeluAdDialog"));
    // One result for each showing: false for the advert left by the back button, true for the one
    // whose reward was granted.
    EXPECT_THAT(Rewards, ElementsAre(false, true));
    EXPECT_THAT(Service.Requests(RewardPath).at(1).Body, testing::EndsWith("adv_id=8"));
}

// Each reply at the largest that its limit lets through costs no more than any advert: a link too long for a
// code leaves the code out, and a picture that would unfold into more than the frame could use is left out
// undecoded, and with it the code.
TEST_F(TVAdvert, ShowsWhatFitsOfRepliesAtTheirLargest) {
    // 1,048,576 - 4,096 = 1,044,480 filler characters, which leaves 4,096 for the rest of the link
    // and the JSON around it within 1 MiB.
    const std::string longLink = std::string(Link) + "&" + std::string((std::size_t{1} << 20) - 4096, 'x');
    const struct {
        std::string Link;
        std::string Path;
        std::string Picture;
        std::string Error;
        bool ShowsPicture;
    } replies[] = {
        {longLink, "/small.png", Bitmap(160, 90, PictureColour).EncodePng(),
         "The text is too long for a QR code", true},
        {Link, "/wide.png", Bitmap(2049, 64, PictureColour).EncodePng(),
         "Download Texture Fail! Error:the picture of 2049 by 64 is larger than 2048 by 2048", false},
    };
    for (const auto& [link, path, picture, error, showsPicture] : replies) {
        // Each case has its own picture path, since both share a data folder and a picture kept
        // from one round could otherwise serve the next.
        Offer(VeluAdType::View, link, path);
        Service.Answer(path, picture);
        LaunchAtHome();
        ShowAdvert();
        // Taking the log also clears it for the next launch, which would otherwise fail the test
        // over these expected errors.
        EXPECT_THAT(Game().TakeLog().Errors, ElementsAre(testing::HasSubstr(error)));
        EXPECT_EQ(ScanQRCode(Game().Shot()), "(unreadable)");
        EXPECT_EQ(PixelAt("Frame/img") == PictureColour, showsPicture) << error;
    }
}

}  // namespace
}  // namespace tallygrid
