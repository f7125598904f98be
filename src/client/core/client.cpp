/*
 * Takes the game from start-up through saving to shutdown by walking one ordered list of modules.
 * Init makes the modules; a task then loads the tables and the save and starts the modules one by
 * one, each callback leading to the next. FinishInit settles the copy of a damaged save, readies
 * the modules and only then sets `_inited`, which opens saving. Save merely marks a write as
 * pending, and the end of the frame, a pause, a quit or the client's end carries it out.
 */
#include "client/core/client.h"

#include "client/core/cache_file.h"
#include "client/core/client_config.h"
#include "client/core/client_screens.h"
#include "client/notification/notification_module.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "framework/resources/u_resources.h"
#include "framework/tabledb/json_lite_db.h"

namespace tallygrid {
namespace {

// Outlives each client, so a client made after a restart gets the same modules.
Client::ModuleList moduleList;

std::unique_ptr<JsonLiteDB> LoadTables() {
    return UResources::Read<TextAsset>("Data", [](const std::shared_ptr<TextAsset>& asset) {
        if (!asset) throw AssetError("the asset \"Data\" is missing");
        auto db = std::make_unique<JsonLiteDB>();
        db->Load(asset->Text);
        return db;
    });
}

}  // namespace

Ref<Client> Client::Ins;

void Client::SetModuleList(ModuleList list) {
    moduleList = std::move(list);
}

Client& Client::Create() {
    SceneObject& object = SceneObject::Create("Client");
    object.KeepAcrossScenes();
    Ins = object.AddComponent<Client>();
    return *Ins;
}

Client::Client() : Config(ClientConfig::Load()) {}

Client::~Client() = default;

void Client::Init(InitCallback onDone) {
    log::Info("客户端开始初始化");
    AddModules();
    if (!_inited) StartTask(StartInit(std::move(onDone)));
}

void Client::AddModules() {
    if (moduleList) moduleList(*this);
}

Task Client::StartInit(InitCallback onDone) {
    co_await Wait::NextFrame();
    _exception = nullptr;
    _damage = {};
    // InitModule dereferences `_db`, so the tables must be there before the first module starts.
    _db = LoadTables();
    InitModule(0, _saveFile.Read(_damage), onDone);
}

void Client::InitModule(size_t index, const JObject& save, const InitCallback& onDone) {
    if (index == _modList.size()) {
        NoteUnknownParts(save);
        FinishInit(onDone);
        return;
    }
    // A module may call back after this call has returned, so the lambda holds copies of `save`
    // and `onDone`, not references. With three modules, indexes 0, 1 and 2 start them and 3 ends
    // the walk.
    _modList[index]->Init(*_db, save, WhileAlive(this, [=, this] { InitModule(index + 1, save, onDone); }));
}

// A module's member under a misspelt name would start that module afresh.
void Client::NoteUnknownParts(const JObject& save) {
    for (const JMember& member : save.Members()) {
        const auto isItsKey = [&](BaseModule* mod) { return mod->ToJsonKey() == member.Name; };
        if (std::ranges::none_of(_modList, isItsKey)) _damage.Note(member.Name, "is the part of no module");
    }
    _damage.NoteUnread();
}

void Client::FinishInit(const InitCallback& onDone) {
    if (_damage.IsEmpty()) {
        _saveFile.ForgetRead();
    } else {
        // `_inited` is still false, so no call of Save can have replaced the file before it is
        // copied. For the same reason a save requested in Ready below is dropped.
        _saveFile.KeepCopy();
    }
    for (BaseModule* mod : _modList) mod->Ready();
    if (_exception) {
        log::Guard([this] { std::rethrow_exception(_exception); });
    } else {
        log::Info("[客户端]初始化完成");
    }
    _inited = true;
    if (onDone) onDone(_exception);
    // Over the first screen.
    if (_saveFile.IsBlocked()) TellOfUnsavedProgress();
}

void Client::Save() {
    // The first request in a frame sets the flag and books the write; later ones find it set and
    // return, so ten requests give one write. A request refused for `_inited` leaves the flag
    // alone.
    if (!_inited || std::exchange(_isSavePending, true)) return;
    scene::AtFrameEnd(this, [this] { WritePendingSave(); });
}

bool Client::ClearData() {
    _inited = false;
    // A write already booked for the end of the frame would put the old progress back; now it
    // finds nothing pending.
    _isSavePending = false;
    return Write(JObject());
}

void Client::WritePendingSave() {
    if (std::exchange(_isSavePending, false)) SaveData();
}

JObject Client::BuildSave() {
    JObject save;
    for (BaseModule* mod : _modList) {
        const std::string key = mod->ToJsonKey();
        if (key.empty()) continue;
        if (const JObject value = mod->ToJsonValue()) save.Add(key, value);
    }
    return save;
}

void Client::SaveData() {
    if (Write(BuildSave())) log::Info("[Save Data]");
}

bool Client::Write(const JObject& save) {
    try {
        const bool wasBlocked = _saveFile.IsBlocked();
        _saveFile.Write(save);
        // After a success, the next failure is worth telling the player again.
        _isToldOfUnsavedProgress = false;
        if (wasBlocked) TellOfKeptSave();
        return true;
    } catch (const std::exception& failure) {
        // Stays set even when a later save succeeds; a new start-up clears it.
        _exception = std::current_exception();
        log::Error("The game was not saved: {}", failure.what());
        TellOfUnsavedProgress();
        return false;
    }
}

void Client::TellOfKeptSave() const {
    const std::filesystem::path& copy = SaveKeptAs();
    if (copy.empty()) return;
    const char* key = _damage.IsEmpty() ? LString::UI_SAVE_UNREADABLE : LString::UI_SAVE_PART_UNREADABLE;
    ClientScreens::Ins().ShowNotice(
        LocalizedUtil::T(key, copy.parent_path().string(), copy.filename().string()));
}

// Once until a save goes through again.
void Client::TellOfUnsavedProgress() {
    if (std::exchange(_isToldOfUnsavedProgress, true)) return;
    const std::filesystem::path folder = CacheFile::PathOf(SaveFile::Name).parent_path();
    ClientScreens::Ins().ShowNotice(LocalizedUtil::T(LString::UI_SAVE_UNWRITABLE, folder.string()));
}

void Client::RestartGame() {
    Destroy();
    scene::Load("Menu");
}

void Client::Destroy() {
    Object().Destroy();
}

void Client::OnDestroy() {
    // Comes first because building the save needs the modules' state. The guard lets the modules
    // below end even when this throws.
    log::Guard([this] { WritePendingSave(); });
    // A module that has ended may no longer have its state.
    _inited = false;
    for (BaseModule* mod : _modList) log::Guard([mod] { mod->Destroy(); });
    // A newer client may already have taken `Ins` and must keep it.
    if (Ins.Get() == this) Ins = nullptr;
}

void Client::OnApplicationPause(bool paused) {
    // The system may end a paused app without notice, so the write does not wait for the end of
    // the frame.
    if (paused) WritePendingSave();
    if (!_inited || !Notification) return;
    if (paused) {
        Notification->Register();
    } else {
        Notification->Clean();
    }
}

void Client::OnApplicationQuit() {
    WritePendingSave();
}

}  // namespace tallygrid
