/*
 * Fills the client's settings from an enciphered asset and then keeps them in step with three
 * layers of JSON. Load deciphers the asset, and Set takes the fixed values and subscribes to the
 * game service. Each later change is merged into its layer, after which Update copies the winning
 * values into plain fields by way of the tables below, and listeners are told last. Code can
 * therefore read a field directly, or look up a name without a field through the index operator.
 */
#include "client/core/client_config.h"

#include "client/gameservice/tarvo_center.h"
#include "framework/resources/u_resources.h"
#include "framework/security/des_util.h"

namespace tallygrid {
namespace {

// Ties a JSON key to the member it fills, which lets Update treat a whole table in one loop. The
// member's type must match the table's, so a row in the wrong table does not compile.
template <class T>
struct Field {
    std::string_view Key;
    T ClientConfig::*Member;
};

constexpr Field<bool> Flags[] = {
    {"SupportIAP", &ClientConfig::SupportIAP},
    {"SupportFeedback", &ClientConfig::SupportFeedback},
    {"SupportUserCenter", &ClientConfig::SupportUserCenter},
    {"SupportCDKey", &ClientConfig::SupportCDKey},
    {"SupportQRCode", &ClientConfig::SupportQRCode},
    {"SupportShare", &ClientConfig::SupportShare},
    {"SupportLeaderboard", &ClientConfig::SupportLeaderboard},
    {"SupportSNS", &ClientConfig::SupportSNS},
    {"SupportMoreGame", &ClientConfig::SupportMoreGame},
    {"SupportScan", &ClientConfig::SupportScan},
    {"CanAutoLogin", &ClientConfig::CanAutoLogin},
    {"SupportPay", &ClientConfig::SupportPay},
    {"SupportQuit", &ClientConfig::SupportQuit},
    {"SupportReview", &ClientConfig::SupportReview},
    {"UseVelu", &ClientConfig::UseVelu},
    {"IsBrumo", &ClientConfig::IsBrumo},
    {"IsConnectSNS", &ClientConfig::IsConnectSNS},
    {"Quick", &ClientConfig::Quick},
    {"is_show_facebook", &ClientConfig::is_show_facebook},
};

constexpr Field<std::string> Texts[] = {
    {"share_url", &ClientConfig::ShareURL},
    {"TypeName", &ClientConfig::TypeName},
    {"VeluAppID", &ClientConfig::VeluAppID},
};

// Key and member may differ: "Life_max" fills `get_diamonds_limit`. Values here have no lower
// bound, so 0 and negative numbers are taken as they come.
constexpr Field<int> Counts[] = {
    {"finADInterval", &ClientConfig::finADInterval},
    {"Reward_IS_Switch", &ClientConfig::Reward_IS_Switch},
    {"is_level", &ClientConfig::is_level},
    {"is_time", &ClientConfig::is_time},
    {"is_sleep_time", &ClientConfig::is_sleep_time},
    {"is_safe_level", &ClientConfig::is_safe_level},
    {"is_safe_time", &ClientConfig::is_safe_time},
    {"Life_max", &ClientConfig::get_diamonds_limit},
    {"diamonds_reward_limit", &ClientConfig::diamonds_reward_limit},
    {"ratio_show", &ClientConfig::ratio_show},
    {"gift_show", &ClientConfig::gift_show},
    {"gift_limit", &ClientConfig::gift_limit},
    {"gift_ad_times", &ClientConfig::gift_ad_times},
};

// The game divides by these, so a value below 1 is not taken.
constexpr Field<int> Divisors[] = {
    {"rate_show", &ClientConfig::rate_show},
    {"get_diamonds_count", &ClientConfig::get_diamonds_count},
};

constexpr Field<float> Durations[] = {
    {"cd_Time", &ClientConfig::cd_Time},
    {"cd_Time2", &ClientConfig::cd_Time2},
    {"gift_ad_cd", &ClientConfig::gift_ad_cd},
};

}  // namespace

std::unique_ptr<ClientConfig> ClientConfig::Load() {
    return UResources::Read<TextAsset>("ClientConfig", [](const std::shared_ptr<TextAsset>& asset) {
        if (!asset) throw AssetError("the asset \"ClientConfig\" is missing");
        const JObject settings = JObject::Parse(DESUtil::DefaultDecrypt(asset->Text));
        if (!settings) throw AssetError("the asset \"ClientConfig\" holds no settings");
        auto config = std::make_unique<ClientConfig>();
        // Set connects the object's address to a signal, so the object is already on the heap;
        // returning it moves only the pointer.
        config->Set(settings);
        return config;
    });
}

// None of these fields has a row in the tables above, so the layers never change them.
void ClientConfig::Set(const JObject& data) {
    Version = data["Version"].OptString();
    VersionCode = data["VersionCode"].OptInt();
    TVMode = data["TVMode"].OptBool();
    Log = data["Log"].OptBool();
    ShowFPS = data["ShowFPS"].OptBool();
    TarvoAppID = data["TarvoAppID"].OptString();
    TarvoCenter::OnConfigInited.Connect(this, &ClientConfig::UpdateServerConfig);
}

JToken ClientConfig::operator[](std::string_view name) const {
    // The test is for a value, not for truth, so a false or 0 in a higher layer still wins. If the
    // third layer lacks "is_level", the server has 5 and the native layer 3, the result is 5.
    if (ThirdConfig[name].IsValid()) return ThirdConfig[name];
    if (ServerConfig[name].IsValid()) return ServerConfig[name];
    return NativeConfig[name];
}

void ClientConfig::UpdateNativeConfig(const JObject& config) {
    UpdateLayer(NativeConfig, config);
}

void ClientConfig::UpdateServerConfig(const JObject& config) {
    UpdateLayer(ServerConfig, config);
}

void ClientConfig::UpdateThirdConfig(const JObject& config) {
    UpdateLayer(ThirdConfig, config);
}

void ClientConfig::UpdateLayer(JObject& layer, const JObject& config) {
    if (config) {
        // A merge leaves keys that `config` lacks as earlier updates set them.
        layer.Merge(config);
        Update();
    }
    // Comes after Update, so listeners see the new fields. It is raised for an empty handle too,
    // when nothing has changed.
    OnChange.Emit();
}

void ClientConfig::Update() {
    const ClientConfig& layers = *this;
    // The fallback is the field's present value, not its first default, so a setting once taken
    // stays until a layer gives another.
    for (const auto& [key, field] : Flags) this->*field = layers[key].OptBool(this->*field);
    for (const auto& [key, field] : Texts) this->*field = layers[key].OptString(this->*field);
    for (const auto& [key, field] : Counts) this->*field = layers[key].OptInt(this->*field);
    for (const auto& [key, field] : Durations) this->*field = layers[key].OptFloat(this->*field);
    for (const auto& [key, field] : Divisors) {
        // The layer is chosen before the value is checked: with a "rate_show" of 0 in the third
        // layer and 5 in the server's, the 5 is not tried and the field stays as it was.
        if (const int value = layers[key].OptInt(); value >= 1) this->*field = value;
    }
    CheckUpdateURL = TarvoCenter::CheckUpdateURL();
    FeedbackURL = TarvoCenter::FeedBackURL();
    // Has no fallback to the present value, unlike the table fields.
    AdHideTime = layers["AdHideTime"].GetArray();
}

JObject ClientConfig::ToJson() const {
    // Holds four of the values that Set reads. The version and everything from the layers are left
    // out, so this is no full copy of the settings.
    return {{"TVMode", TVMode}, {"Log", Log}, {"ShowFPS", ShowFPS}, {"TarvoAppID", TarvoAppID}};
}

}  // namespace tallygrid
