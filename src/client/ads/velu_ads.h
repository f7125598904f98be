#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "client/ads/velu_ad_info.h"
#include "engine/core/ref.h"
#include "engine/platform/web_form.h"

namespace tallygrid {

// The client of the cross-promotion service, which holds the advert that it fetched last.
class VeluAds : public Tracked {
public:
    // `data` is an empty handle after a failure.
    using ReplyCallback = std::function<void(bool success, const JToken& data, const std::string& error)>;
    using AdvertCallback =
        std::function<void(bool success, const VeluAdInfoPtr& advert, const std::string& error)>;

    void Init() { GetAd({}); }
    // A failure keeps the advert that is held. `onDone` may be empty.
    void GetAd(AdvertCallback onDone);
    // False within the quiet window that the configuration names.
    bool IsShow() const;

    // Calls back once, unless the client goes first. With an empty address it fails at once.
    static void RequestAPI(const WebForm& form, const std::string& url, ReplyCallback onDone);
    // Empty while the service has no address.
    static std::string ServiceUrl(std::string_view path);
    // The fields with which every request begins.
    static WebForm DeviceForm();

    // Null until a fetch has succeeded.
    VeluAdInfoPtr AdInfo;

private:
    // The error text, which is empty when the advert was taken.
    std::string TakeAdvert(const JToken& data);
};

}  // namespace tallygrid
