#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "framework/json/json.h"

namespace tallygrid {

class WebRequest;

// What the viewer has to do for the reward.
enum class VeluAdType { Install = 1, View = 2 };

// Receives whether the service granted the reward.
using VeluRewardCallback = std::function<void(bool isGranted)>;

// One advert of the cross-promotion service: a picture, a link that is shown as a QR code, and a reward. It
// is always held by a `shared_ptr`, which its requests share.
class VeluAdInfo : public std::enable_shared_from_this<VeluAdInfo> {
public:
    // Throws when a member is missing or of the wrong kind.
    explicit VeluAdInfo(const JObject& advert);
    JObject ToJson() const;

    // Claims the reward. A failure shows the player a tip.
    void GetReward(VeluRewardCallback onDone);

    // Load the picture, from the cache when it is there, and make the QR code. After a failure, which is
    // logged, there is neither.
    void LoadADTextureAysnc(std::function<void()> onDone);
    void LoadADTexture();

    int ID;
    VeluAdType ADType;
    std::string ADUrl;
    std::string ImageUrl;
    // This device has had the reward.
    bool IsRewarded;
    SpritePtr ADTexture;
    SpritePtr QRCodeTexture;

private:
    bool NeedsPicture() const { return !ADTexture && !ImageUrl.empty(); }
    void SetPic(const WebRequest& loaded);
    void MergeQRCode();

    std::filesystem::path _texturePath;
};

using VeluAdInfoPtr = std::shared_ptr<VeluAdInfo>;

}  // namespace tallygrid
