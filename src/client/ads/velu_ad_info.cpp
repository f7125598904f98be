#include "client/ads/velu_ad_info.h"

#include "client/ads/velu_ads.h"
#include "client/core/client_screens.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/web_request.h"
#include "framework/resources/u_resources.h"
#include "framework/ui/qr_generator.h"

namespace tallygrid {
namespace {

// The advert's frame is under a thousand pixels wide. This leaves room for a sharp picture on a large screen,
// and holds one in 16 MB at most.
constexpr int LargestPictureSide = 2048;

SpritePtr PictureOf(const WebRequest& loaded) {
    if (!loaded.Error().empty()) throw std::runtime_error(loaded.Error());
    return Sprite::FromBitmap(loaded.Url(), Bitmap::Decode(loaded.Body(), LargestPictureSide));
}

}  // namespace

VeluAdInfo::VeluAdInfo(const JObject& advert)
    : ID(advert["id"].AsInt()),
      ADType(advert["type"].AsEnum<VeluAdType>()),
      ADUrl(advert["url"].AsString()),
      ImageUrl(advert["img"].AsString()),
      IsRewarded(advert["rewarded"].OptBool()),
      _texturePath(device::DataFolder() / "ADImages" / std::to_string(ID)) {}

JObject VeluAdInfo::ToJson() const {
    return {{"id", ID}, {"type", ADType}, {"url", ADUrl}, {"img", ImageUrl}, {"rewarded", IsRewarded}};
}

void VeluAdInfo::GetReward(VeluRewardCallback onDone) {
    WebForm form = VeluAds::DeviceForm();
    form.AddField("adv_id", std::to_string(ID));
    VeluAds::RequestAPI(
        form, VeluAds::ServiceUrl("/api/Adv/get_adv_reward"),
        [self = shared_from_this(), onDone](bool success, const JToken& data, const std::string& error) {
            // Any accepted claim uses up the advert's reward, whether or not the service granted it.
            if (success) self->IsRewarded = true;
            if (!success) ClientScreens::Ins().ShowTip(error);
            if (onDone) onDone(success && data.Get("reward").OptBool());
        });
}

void VeluAdInfo::LoadADTextureAysnc(std::function<void()> onDone) {
    if (!NeedsPicture()) {
        onDone();
        return;
    }
    UResources::LoadAssetAsync(_texturePath, ImageUrl, WebRequest::Picture,
                               [self = shared_from_this(), onDone](const WebRequestPtr& loaded) {
                                   self->SetPic(*loaded);
                                   onDone();
                               });
}

void VeluAdInfo::LoadADTexture() {
    if (NeedsPicture()) SetPic(*UResources::LoadAsset(_texturePath, ImageUrl, WebRequest::Picture));
}

void VeluAdInfo::SetPic(const WebRequest& loaded) {
    try {
        ADTexture = PictureOf(loaded);
    } catch (const std::runtime_error& failure) {
        log::Error("Download Texture Fail! Error:{}", failure.what());
        // A damaged copy in the cache would otherwise stand in for the picture for good.
        UResources::RemoveAsset(_texturePath, ImageUrl);
        return;
    }
    log::Guard([this] { MergeQRCode(); });
    UResources::SaveAsset(_texturePath, ImageUrl, loaded);
}

void VeluAdInfo::MergeQRCode() {
    if (!ADUrl.empty()) QRCodeTexture = QRGenerator::EncodeString(ADUrl);
}

}  // namespace tallygrid
