#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "client/core/base_module.h"
#include "client/core/save_file.h"
#include "client/core/saved_part.h"
#include "engine/scene/scene_object.h"

namespace tallygrid {

class AdsModule;
class AnalytcsModule;
class BagModule;
class ClientConfig;
class DailySignModule;
class EventModule;
class GameModule;
class IAPModule;
class ItemModule;
class LoginModule;
class NativeModule;
class NotificationModule;
class PlayerModule;
class TaskModule;
class WordFilterModule;

// The one long-lived object of the game. It owns the configuration and the modules, starts the modules one
// after another with the content tables and the save object, and writes the save file. Everything else
// reaches the modules through `Client::Ins`.
class Client : public Component {
public:
    // Calls `AddModule` for each module, in the order in which they start and are saved.
    using ModuleList = std::function<void(Client& client)>;
    using InitCallback = std::function<void(std::exception_ptr failure)>;

    static Ref<Client> Ins;

    // The modules of every client from now on.
    static void SetModuleList(ModuleList list);

    // Makes the client, on an object that survives scene loads. Throws when the configuration can't be read.
    static Client& Create();
    static bool IsInited() { return Ins && Ins->Inited(); }

    Client();
    ~Client() override;

    // Makes the modules now and starts them in the next frame. `onDone` is never called when a module throws
    // or does not call back. What a module cannot read of the save does not stop it: see `SavedPartOf`.
    void Init(InitCallback onDone);
    bool Inited() const { return _inited; }

    template <class T>
    void AddModule(T*& mod) {
        if constexpr (std::derived_from<T, Component>) {
            mod = &Object().AddComponent<T>();
        } else {
            auto owned = std::make_unique<T>();
            mod = owned.get();
            _plainModules.push_back(std::move(owned));
        }
        _modList.push_back(mod);
    }

    // A module's part of the save object that its `Init` was given. When anything of it cannot be read, the
    // save file as it was read is copied aside before start-up ends, so that the first save loses nothing.
    SavedPart SavedPartOf(const JObject& save, std::string_view key) {
        return SavedPart::Of(save, key, _damage);
    }
    // What start-up could not read of the save, and where the save as it was read now lies; both are empty
    // for a save that was read whole, or none.
    const SaveDamage& Damage() const { return _damage; }
    const std::filesystem::path& SaveKeptAs() const { return _saveFile.KeptAs(); }
    // Tells the player that the save could not be read whole, and where it now lies, if it was set aside.
    void TellOfKeptSave() const;

    // Asks for the save file to be written at the end of this frame, with the state as it then stands, so
    // that an operation is saved whole wherever in its course it asks. Does nothing unless `Inited`.
    void Save();
    // What a save would write now.
    JObject BuildSave();
    // Empties the save file, and says whether that worked. Either way this client saves nothing afterwards.
    bool ClearData();
    // The last failure to write the save file, if any.
    std::exception_ptr Exception() const { return _exception; }

    // Destroys every object, this client too, and loads the first scene again.
    void RestartGame();
    void Destroy();

    const std::unique_ptr<ClientConfig> Config;

    NativeModule* Native = nullptr;
    EventModule* Event = nullptr;
    AdsModule* Ads = nullptr;
    AnalytcsModule* Analytcs = nullptr;
    LoginModule* Login = nullptr;
    IAPModule* IAP = nullptr;
    NotificationModule* Notification = nullptr;
    WordFilterModule* WordFilter = nullptr;
    GameModule* Game = nullptr;
    DailySignModule* Sign = nullptr;
    ItemModule* Item = nullptr;
    BagModule* Bag = nullptr;
    PlayerModule* Player = nullptr;
    TaskModule* Task = nullptr;

protected:
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void AddModules();
    tallygrid::Task StartInit(InitCallback onDone);
    void InitModule(size_t index, const JObject& save, const InitCallback& onDone);
    void NoteUnknownParts(const JObject& save);
    void FinishInit(const InitCallback& onDone);

    void WritePendingSave();
    void SaveData();
    // The player is told when the progress cannot be saved.
    bool Write(const JObject& save);
    void TellOfUnsavedProgress();

    bool _inited = false;
    bool _isSavePending = false;
    bool _isToldOfUnsavedProgress = false;
    std::exception_ptr _exception;
    SaveFile _saveFile;
    SaveDamage _damage;
    std::unique_ptr<JsonLiteDB> _db;
    std::vector<BaseModule*> _modList;
    std::vector<std::unique_ptr<BaseModule>> _plainModules;
};

}  // namespace tallygrid
