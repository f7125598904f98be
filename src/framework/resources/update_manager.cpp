#include "framework/resources/update_manager.h"

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "framework/resources/http_manager.h"
#include "framework/resources/res_manager.h"
#include "framework/resources/updater_log.h"
#include "framework/security/md5_util.h"

namespace tallygrid {
namespace {

std::optional<PatchIndex> ReadIndexUnlessDamaged(int versionCode) {
    try {
        return PatchIndex::ReadFromFile(versionCode);
    } catch (const CipherError& damage) {
        UpdaterLog::LogWarning(fmt::format("{}: {}", PatchIndex::INDEX_FILE_NAME, damage.what()));
    } catch (const FileError& damage) {
        UpdaterLog::LogWarning(damage.what());
    }
    return std::nullopt;
}

void EmptyDownloadFolder() {
    // The index goes last: should the game be killed meanwhile, the next start finds it and finishes the
    // work.
    for (const std::filesystem::path& file : files::List(ResManager::FullDownloadDir())) {
        if (file.filename() != PatchIndex::INDEX_FILE_NAME) files::Remove(file);
    }
    files::Remove(ResManager::FullDownloadDir() / PatchIndex::INDEX_FILE_NAME);
}

// The name comes from the service. Throws for one that would reach beyond the folder's patch files.
std::filesystem::path FileOfPatch(const std::string& name) {
    constexpr std::string_view Forbidden("/\\\0", 3);
    if (name.empty() || name == "." || name == ".." || name == PatchIndex::INDEX_FILE_NAME ||
        name.find_first_of(Forbidden) != std::string::npos) {
        throw std::runtime_error(fmt::format("Not a patch name: {}", EscapeUrl(name)));
    }
    return ResManager::FullDownloadDir() / name;
}

void Store(const std::string& name, const Patch& patch, const std::string& bytes) {
    if (!MD5Util::EqualIgnoreCase(MD5Util::GetMD5(bytes), patch.MD5)) {
        throw std::runtime_error(fmt::format("The download of {} does not have the announced MD5", name));
    }
    files::Replace(FileOfPatch(name), bytes);
}

}  // namespace

void UpdateManager::Init(int versionCode, bool enable) {
    _localIndex.reset();
    if (!enable) return;
    _versionCode = versionCode;

    if (files::Exists(ResManager::FullDownloadDir() / PatchIndex::INDEX_FILE_NAME)) {
        _localIndex = ReadIndexUnlessDamaged(versionCode);
        if (_localIndex && _localIndex->Version == versionCode) return;
        log::Guard(EmptyDownloadFolder);
        ResManager::Ins().ReadDownloadDir();
    }
    _localIndex = PatchIndex{.Version = versionCode};
}

int UpdateManager::PatchVersionCode() const {
    return _localIndex ? _localIndex->PatchVersion : -1;
}

void UpdateManager::SendCheck() {
    JObject query{{"version", _versionCode}, {"patchVersion", PatchVersionCode()}};
    if (_customData) {
        for (const auto& [name, value] : _customData.Members()) query.Add(name, value);
    }
    WebForm form;
    form.AddField("P", query.ToString());
    HttpManager::Post(_checkUpdateUrl, form,
                      WhileAlive(this, std::bind_front(&UpdateManager::OnCheckReply, this)), {},
                      HttpManager::NoTimeOut, WebRequest::Answer);
}

void UpdateManager::OnCheckReply(const std::string& error, const WebRequest& request) {
    if (!error.empty()) return Tell(&IUpdateListener::OnError, error);
    const JObject reply = JObject::OptParse(request.Body(), nullptr);
    if (!reply) return Tell(&IUpdateListener::OnError, "The reply is not a JSON object");
    if (reply["E"].IsString()) return Tell(&IUpdateListener::OnError, reply["E"].AsString());

    const JObject result = reply["P"].OptObject();
    _updateType = result["Type"].OptEnum(UpdateType::NoUpdate);
    switch (_updateType) {
        case UpdateType::Patch:
            _serverIndex = PatchIndex::FromJson(result, _versionCode);
            Tell(&IUpdateListener::OnFindPatchUpdate, _serverIndex->PatchInfo,
                 _serverIndex->TotalPatchSize());
            break;
        case UpdateType::MainPak:
            _mainPakIndex = MainPakIndex::FromJson(result, _versionCode);
            Tell(&IUpdateListener::OnFindMainUpdate, _mainPakIndex.Info);
            break;
        case UpdateType::NoUpdate:
            _serverIndex = PatchIndex::FromJson(result, _versionCode);
            // A repair must not lower the patch level merely because the reply leaves it out.
            _serverIndex->PatchVersion = result["PatchVersion"].OptInt(PatchVersionCode());
            Verify();
            break;
    }
}

void UpdateManager::Verify() {
    Tell(&IUpdateListener::OnVerifyStart);
    _serverIndex->Patches = _localIndex.value().VerifyPatches();
    if (_serverIndex->Patches.empty()) {
        Tell(&IUpdateListener::OnVerifySuccess);
        Tell(&IUpdateListener::OnPassUpdate);
    } else {
        Tell(&IUpdateListener::OnFindPatchUpdate, _serverIndex->PatchInfo, _serverIndex->TotalPatchSize());
        Tell(&IUpdateListener::OnVerifyFail);
    }
}

void UpdateManager::GoToMainUpdate() {
    if (!IsUpdatingOn() || _updateType != UpdateType::MainPak) return;
    if (!device::IsWebAddress(_mainPakIndex.URL)) {
        return Tell(&IUpdateListener::OnError, "The package has no http or https address");
    }
    device::OpenUrl(_mainPakIndex.URL);
}

void UpdateManager::GotoPatchUpdate() {
    if (!_localIndex || !_serverIndex) return;
    const auto download = std::make_shared<Download>(Download{.Index = *_serverIndex});
    if (_updateType != UpdateType::NoUpdate) {
        download->Index.Patches = PatchIndex::FilterUpdatePatch(*_localIndex, *_serverIndex);
    }
    ApplyPatches(download);
}

void UpdateManager::ApplyPatches(const std::shared_ptr<Download>& download) {
    // A deletion does no harm when it is done again, so a run of them is written to the index once.
    const int first = download->Position;
    while (download->Position < std::ssize(download->Index.Patches)) {
        const auto& [name, patch] = download->Current();
        std::filesystem::path file;
        if (!Attempt([&] { file = FileOfPatch(name); })) return;
        if (!patch.NeedDelete()) {
            if (Attempt([&] { Record(*download, first); })) Fetch(download);
            return;
        }
        if (!Attempt([&] { files::Remove(file); })) return;
        TellProgress(download->Index.Patches, download->Position, 1);
        ++download->Position;
    }
    if (Attempt([&] { Record(*download, first); })) FinishDownload(*download);
}

void UpdateManager::Fetch(const std::shared_ptr<Download>& download) {
    const auto& [name, patch] = download->Current();
    const std::string url = download->Index.DownloadUrl(name, patch);
    if (!device::IsWebAddress(url)) {
        return Tell(&IUpdateListener::OnPatchDownloadFail, "The patches have no http or https address");
    }
    const auto onDone = [this, download, name, patch](const std::string& error, const WebRequest& request) {
        if (!error.empty()) return Tell(&IUpdateListener::OnPatchDownloadFail, error);
        const bool isApplied = Attempt([&] {
            Store(name, patch, request.Body());
            ++download->Position;
            Record(*download, download->Position - 1);
        });
        if (isApplied) ApplyPatches(download);
    };
    // The last progress notice comes after the run has moved on, hence the copy of the position.
    const auto onProgress = [this, download, position = download->Position](float progress) {
        TellProgress(download->Index.Patches, position, progress);
    };
    HttpManager::Get(url, WhileAlive(this, onDone), WhileAlive(this, onProgress), HttpManager::NoTimeOut,
                     WebRequest::Download);
}

void UpdateManager::TellProgress(const PatchList& patches, int position, float progress) {
    Tell(&IUpdateListener::OnPatchDownloadProgress, patches[position].first, progress, position + 1,
         static_cast<int>(patches.size()));
}

void UpdateManager::Record(const Download& download, int first) {
    if (first == download.Position) return;
    PatchIndex& local = _localIndex.value();
    local.UpdatePatches(std::span(download.Index.Patches).subspan(first, download.Position - first));
    local.WriteToFile();
}

void UpdateManager::FinishDownload(const Download& download) {
    PatchIndex finished = _localIndex.value();
    finished.PatchVersion = download.Index.PatchVersion;
    if (!Attempt([&] { finished.WriteToFile(); })) return;
    _localIndex = std::move(finished);
    ResManager::Ins().ReadDownloadDir();
    Tell(&IUpdateListener::OnPatchDownloadFinish);
    SendCheck();
}

bool UpdateManager::Attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::runtime_error& failure) {
        UpdaterLog::LogWarning(failure.what());
        Tell(&IUpdateListener::OnPatchDownloadFail, failure.what());
        return false;
    }
}

}  // namespace tallygrid
