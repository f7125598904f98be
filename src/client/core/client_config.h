#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "framework/json/json.h"

namespace tallygrid {

// The client's settings. A few come from the enciphered asset "ClientConfig". The rest start at their
// defaults and follow three layers that may change at any time: the third layer, which the host pushes, goes
// before the game service's, and that before the one with which the host starts the game.
class ClientConfig : public Tracked {
public:
    // Throws when the asset is missing or does not decipher.
    static std::unique_ptr<ClientConfig> Load();
    // Takes the asset's values, and follows the game service's configuration from then on.
    void Set(const JObject& data);

    // The value in the highest layer that has one other than null.
    JToken operator[](std::string_view name) const;

    // Each merges into its layer. An empty handle changes nothing.
    void UpdateNativeConfig(const JObject& config);
    void UpdateServerConfig(const JObject& config);
    void UpdateThirdConfig(const JObject& config);
    // Reads the fields from the layers. A field keeps its value while they hold no usable one.
    void Update();

    JObject ToJson() const;

    std::string Version;
    int VersionCode = 0;
    bool TVMode = false;
    bool Log = false;
    bool ShowFPS = false;
    std::string TarvoAppID;

    bool SupportIAP = false;
    bool SupportFeedback = true;
    bool SupportUserCenter = true;
    bool SupportCDKey = false;
    bool SupportQRCode = false;
    bool SupportShare = true;
    bool SupportLeaderboard = false;
    bool SupportSNS = false;
    bool SupportMoreGame = false;
    bool SupportScan = false;
    std::string CheckUpdateURL;
    std::string FeedbackURL;
    std::string ShareURL;
    // The "payType" of a purchase.
    std::string TypeName = "test";
    bool CanAutoLogin = false;
    bool SupportPay = false;
    bool SupportQuit = false;
    bool SupportReview = false;
    // Whether to log in to the account service.
    bool UseVelu = false;
    std::string VeluAppID;
    bool IsBrumo = false;
    bool IsConnectSNS = false;
    // The weekly quiet window of `AdShowTime`, or an empty handle.
    JArray AdHideTime = nullptr;
    float cd_Time = 28800;
    float cd_Time2 = 300;
    int finADInterval = 1;
    bool Quick = false;
    bool is_show_facebook = true;

    // With 1, a watched video restarts the interstitial clock.
    int Reward_IS_Switch = 1;
    // An interstitial is due after so many levels, or seconds.
    int is_level = 3;
    int is_time = 180;
    // The seconds in the background after which one is due; -1 for never.
    int is_sleep_time = -1;
    // A new player's grace, in levels and in seconds.
    int is_safe_level = 4;
    int is_safe_time = 240;

    // The rating prompt comes every so many levels. At least 1.
    int rate_show = 3;
    // Diamonds refill up to the limit, one every `get_diamonds_count` seconds, which is at least 1.
    int get_diamonds_limit = 50;
    int get_diamonds_count = 600;
    // Videos for free diamonds in a day.
    int diamonds_reward_limit = 10;
    // Purchases of the special gift at its first price.
    int ratio_show = 1;
    // The levels before the super gift is offered, and how often it is.
    int gift_show = 3;
    int gift_limit = 5;
    float gift_ad_cd = 12;
    int gift_ad_times = 50;

    // Raised after every update of a layer.
    Signal<> OnChange;
    JObject NativeConfig;
    JObject ServerConfig;
    JObject ThirdConfig;

private:
    void UpdateLayer(JObject& layer, const JObject& config);
};

}  // namespace tallygrid
