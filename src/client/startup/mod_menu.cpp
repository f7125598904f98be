/*
 * Brings the game up in a fixed order: language, texts, client, update manager, and once the
 * client has finished its own start, the home screen and the first update check. Later checks run
 * when the game returns to the foreground. The updater reports back through the listener methods,
 * which move `_hasPatch` from `None` to `Fetching` to `Applied`; the last step restarts the game.
 */
#include "client/startup/mod_menu.h"

#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/core/client_screens.h"
#include "client/native/native_module.h"
#include "engine/platform/log.h"
#include "engine/platform/wall_clock.h"
#include "engine/templates/binder.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localization.h"
#include "framework/localization/localized_dict.h"
#include "framework/localization/localized_util.h"
#include "framework/resources/update_manager.h"
#include "framework/security/player_prefs_aes.h"

namespace tallygrid {
namespace {

constexpr bool IsUpdatingOn = false;
constexpr std::int64_t UpdateCheckSeconds = 3 * 60 * 60;

LanguageEnum ChooseLanguage() {
    const std::optional<LanguageEnum> stored = ParseLanguage(PlayerPrefsAES::GetString("lang"));
    // A stored choice wins over the system's language. Of the latter only the two Chinese ones are
    // taken, and any other gives `en`.
    if (stored && *stored != LanguageEnum::unkonwn) return *stored;
    const LanguageEnum system = Localization::SystemLang();
    return system == LanguageEnum::zh || system == LanguageEnum::zht ? system : LanguageEnum::en;
}

}  // namespace

void ModMenu::Bind(Binder& bind) {
    UIMod::Bind(bind);
    bind.OptionalField("goLoading", goLoading);
}

void ModMenu::OnStart() {
    Localization::Init(ChooseLanguage());
    LString::Load_VeluText();
    LString::Load_ScriptText();
    LString::Load_UIPrefabText();

    Client& client = Client::Create();
    // Reads the version from the configuration, so the client must have been created, though not
    // yet initialised.
    UpdateManager::Ins().Init(client.Config->VersionCode, IsUpdatingOn);
    client.Init(WhileAlive(this, [this](const std::exception_ptr&) { OnClientReady(); }));
}

void ModMenu::OnClientReady() {
    ClientScreens::Ins().ShowHome();
    // Once, above the first screen.
    Client::Ins->TellOfKeptSave();
    CheckUpdateIfNeed();
    if (goLoading) goLoading->SetActive(false);
}

void ModMenu::OnApplicationPause(bool paused) {
    // The time is static and may already be set while a restarted client is still loading, so
    // `IsInited` is tested too. While it is 0, checking is left to `OnClientReady`.
    if (!paused && _passUpdateTime != 0 && Client::IsInited()) CheckUpdateIfNeed();
}

void ModMenu::OnDestroy() {
    UIMod::OnDestroy();
    LocalizedDict::Ins().UnLoad();
}

void ModMenu::CheckUpdateIfNeed() {
    // The limit is 10800 seconds: a pass exactly that long ago still counts, one second more does
    // not. With 0 stored the difference is far larger, so the check runs.
    if (wall_clock::UnixSeconds() - _passUpdateTime <= UpdateCheckSeconds) return;
    const Client& client = *Client::Ins;
    const JObject customData{
        {"appId", client.Config->TarvoAppID},
        {"pkgType", client.Native->GetPkgType()},
        {"udid", client.Native->GetDeviceID()},
    };
    UpdateManager::Ins().CheckUpdate(client.Config->CheckUpdateURL, customData, this);
}

void ModMenu::RestartIfUpdate() {
    if (_hasPatch != PatchState::Applied) return;
    Client::Ins->RestartGame();
    _hasPatch = PatchState::None;
}

void ModMenu::OnPassUpdate() {
    _passUpdateTime = wall_clock::UnixSeconds();
    // A pass means a finished patch only if one was being fetched. In the state `None` it just
    // records the time, and `RestartIfUpdate` returns at once.
    if (_hasPatch == PatchState::Fetching) _hasPatch = PatchState::Applied;
    RestartIfUpdate();
}

void ModMenu::OnFindMainUpdate(const std::string&) {
    UpdateManager::Ins().GoToMainUpdate();
}

void ModMenu::OnFindPatchUpdate(const std::string& info, float size) {
    log::Info("Find patch: {}, {}", info, size);
    // Set before the patch is started, so that `OnPassUpdate` finds it even if the updater calls
    // back at once.
    _hasPatch = PatchState::Fetching;
    UpdateManager::Ins().GotoPatchUpdate();
}

void ModMenu::OnError(const std::string& error) {
    // The time of the last pass stays as it was, so an error does not begin a new three-hour wait.
    log::Error("热更新出错: {}", error);
}

}  // namespace tallygrid
