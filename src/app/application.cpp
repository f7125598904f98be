/*
 * Brings the game up in a fixed order and takes it down again. The folder lock comes first; the
 * device settings, the components and screen links, the host and the module list follow, all
 * before the first scene is loaded. Running one frame of that scene tells whether it could be
 * built. The destructor quits while the lock and the host are still held.
 */
#include "app/application.h"

#include "app/components.h"
#include "app/modules.h"
#include "app/screen_links.h"
#include "client/core/client.h"
#include "client/core/utility.h"
#include "client/startup/mod_menu.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/scene/scene.h"
#include "engine/templates/template.h"
#include "framework/resources/res_manager.h"
#include "host/desktop_host.h"

namespace tallygrid {
namespace {

void SetUpDevice(const LaunchOptions& options) {
    if (!options.AssetsFolder.empty()) device::SetAssetsFolder(options.AssetsFolder);
    if (options.Language) device::SetLanguage(*options.Language);
    device::SetNetworkReachable(!options.IsOffline);
    ServiceAddresses::Ins() = options.Services;
    if (!files::Exists(device::AssetsFolder() / "Data.json")) {
        throw FileError(device::AssetsFolder(), "the game's assets are not there");
    }
}

}  // namespace

FolderLock Application::LockDataFolder(const LaunchOptions& options) {
    if (!options.DataFolder.empty()) device::SetDataFolder(options.DataFolder);
    return FolderLock(device::DataFolder());
}

Application::Application(const LaunchOptions& options) : Application(options, LockDataFolder(options)) {}

Application::Application(const LaunchOptions& options, FolderLock lock)
    : _lock(std::move(lock)), _host(std::make_shared<DesktopHost>(options.Config)) {
    SetUpDevice(options);
    RegisterComponents();
    LinkScreens();
    HostApplication::Set(_host);
    Client::SetModuleList(AddGameModules);

    // From here on a downloaded file overrides an asset.
    ResManager::Ins();
    if (options.HasConsole) ModMenu::GetTemplate("Console")->Instantiate();
    scene::Load("Menu");
    engine::RunFrame(0);
    if (!ModMenu::Ins()) {
        // A constructor that throws never reaches its destructor, so the engine is shut down here
        // by hand.
        engine::Shutdown();
        throw FileError(device::AssetsFolder(), "the first scene cannot be built from these assets");
    }
}

Application::~Application() {
    // The members outlive this body: quitting saves under the lock, and only afterwards are
    // `_host` and then `_lock` released, in the reverse of their declaration.
    engine::Quit();
    HostApplication::Set(nullptr);
    // The banner has gone with the host.
    Utility::isBannerShow = false;
}

}  // namespace tallygrid
