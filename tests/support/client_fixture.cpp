/*
 * Sets up and tears down a whole client for a test. The constructor connects the recording host
 * and screens and the module list; `StartClient` writes the assets from the members and runs
 * frames until the client is ready. Host, screens and module list are global, so the destructor
 * has to detach them again.
 */
#include "support/client_fixture.h"

#include "app/modules.h"
#include "client/ads/ads_module.h"
#include "client/analytics/analytcs_module.h"
#include "client/core/event_module.h"
#include "client/core/service_addresses.h"
#include "client/core/utility.h"
#include "client/core/word_filter_module.h"
#include "client/native/native_module.h"
#include "client/notification/notification_module.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/web_request.h"
#include "framework/localization/localization.h"
#include "framework/localization/localized_dict.h"
#include "framework/security/des_util.h"

namespace tallygrid {
namespace {

constexpr int MaxStartUpFrames = 10;
constexpr float MaxWebSeconds = 10;

}  // namespace

ClientFixture::ClientFixture() : Modules(AddGameModules) {
    HostApplication::Set(Host);
    ClientScreens::Set(Screens);
    // Reads `Modules` only when a client asks for its list, so a derived fixture or a test can
    // still replace it after this constructor.
    Client::SetModuleList([this](Client& client) { Modules(client); });
    Localization::Init(LanguageEnum::en);
    // The base constructor empties the dictionary, so texts can be added only from here on.
    AddTexts({"AD_NOT_READY", "AD_NOT_FINISH"});
}

ClientFixture::~ClientFixture() {
    // Comes first, while the host and screens are still connected. The module list captures this
    // fixture and must not outlive it.
    engine::Shutdown();
    Client::SetModuleList(nullptr);
    ClientScreens::Set(nullptr);
    HostApplication::Set(nullptr);
    ServiceAddresses::Ins() = {};
    Utility::isBannerShow = false;
}

void ClientFixture::WriteClientAssets() {
    WriteAsset("Data.json", Tables.ToString());
    if (Products) WriteAsset("OfflineIAP.json", Products.ToString());
    WriteAsset("ClientConfig.txt", DESUtil::DefaultEncrypt(Settings.ToString()));
}

Client& ClientFixture::StartClient() {
    WriteClientAssets();
    SceneObject::Create("Utility").AddComponent<Utility>();
    Client& client = Client::Create();
    client.Init(nullptr);
    // A client that waits for something never gets ready by itself, so the loop gives up after 10
    // frames and returns it as it is.
    for (int frame = 0; frame < MaxStartUpFrames && !client.Inited(); ++frame) RunFrames();
    return client;
}

void ClientFixture::QuitGame() {
    engine::Quit();
    preferences::Reset();
}

Client& ClientFixture::Relaunch() {
    QuitGame();
    // Writes the assets again, so changes made to `Tables` or `Settings` before a relaunch take
    // effect.
    return StartClient();
}

void ClientFixture::AddTexts(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) LocalizedDict::Ins().Dict[key] = key;
}

void ClientFixture::AwaitWebReplies() {
    WebRequest::WaitForAll(MaxWebSeconds);
    RunFrames(2);
}

void ClientFixture::WriteSave(std::string_view text) {
    files::Replace(DataFolder / SaveFile::Name, text);
}

JObject ClientFixture::ReadSave() const {
    const std::optional<std::string> text = files::ReadIfExists(DataFolder / SaveFile::Name);
    return text ? JObject::Parse(*text) : nullptr;
}

void AddServiceModules(Client& client) {
    client.AddModule(client.Native);
    client.AddModule(client.Event);
    client.AddModule(client.Ads);
    client.AddModule(client.Analytcs);
    client.AddModule(client.Notification);
    client.AddModule(client.WordFilter);
}

}  // namespace tallygrid
