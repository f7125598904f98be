/*
 * Serves assets and scenes from the download folder first and the built-in ones second.
 * `ReadDownloadDir` lists the folder; `Load` and `ReqScene` look names up in that list, decode the
 * file through `ReadOverride` and cache the result, and a damaged file goes to `SetAside`. The
 * asynchronous forms queue callbacks by name, and one task for each queue runs the synchronous
 * form a frame later and answers them together. `OnCreate` hooks the manager into the engine's
 * loading, and `OnDestroy` takes the hooks out.
 */
#include "framework/resources/res_manager.h"

#include <algorithm>
#include <system_error>

#include <fmt/core.h>

#include "engine/assets/asset_format.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/templates/template.h"
#include "engine/templates/theme.h"
#include "framework/resources/override_file.h"

namespace tallygrid {
namespace {

// An extension that is in no known format gives false as well, and such a file goes on to
// `Decode`.
bool HoldsOtherKind(const std::string& extension, AssetKind kind) {
    const auto format = std::ranges::find(assets::Formats, extension, &assets::Format::Extension);
    return format != std::end(assets::Formats) && !format->Serves(kind);
}

// Null when the file holds an asset of another kind, where the built-in assets have none of the kind asked
// for either. Throws `AssetError` when it is damaged, or holds what cannot stand for the asset.
AssetPtr ReadOverride(const std::filesystem::path& file, const std::string& path, AssetKind kind) {
    try {
        std::optional<OverrideFile> packed = OverrideFile::Unpack(files::Read(file));
        if (!packed) throw AssetError("not an override file, or a damaged one");
        const std::filesystem::path fileName = packed->FileName;
        const std::string name = std::filesystem::path(path).filename();
        // Only the last part of the path counts: a container that names "GameBoard.xml" fits the
        // path "UI/GameBoard".
        if (fileName.stem() != name)
            throw AssetError(fmt::format("holds {}, not {}", fileName.string(), name));

        // Asked before decoding, which would never end for an atlas that names itself as a drawing.
        if (HoldsOtherKind(fileName.extension(), kind)) {
            if (!assets::LoadBuiltIn(path, kind)) return nullptr;
            throw AssetError(
                fmt::format("holds {}, where an asset of another kind belongs", fileName.string()));
        }
        return assets::Decode(path, fileName.extension().string(), std::move(packed->Bytes));
    } catch (const AssetError&) {
        throw;
    } catch (const std::runtime_error& failure) {
        // Other runtime errors become the one type that `Load` and `ReqScene` catch before they
        // turn to what is built in.
        throw AssetError(failure.what());
    }
}

// True for the first caller, who has to start the work.
template <class Callback>
bool Enqueue(std::map<std::string, std::vector<Callback>>& queues, const std::string& key, Callback onDone) {
    // The key stays in the map while the work is under way, even if `onDone` is empty, and that
    // tells the next caller not to start it again.
    const auto [queue, isNew] = queues.try_emplace(key);
    if (onDone) queue->second.push_back(std::move(onDone));
    return isNew;
}

template <class Callback, class Result>
void AnswerAll(std::map<std::string, std::vector<Callback>>& queues, const std::string& key,
               const Result& result) {
    // Taking the queue out before the callbacks run lets a callback ask for the same key again: it
    // starts new work instead of growing the list that is being walked. The key has to be present,
    // since an empty node has no `mapped`.
    const auto queue = queues.extract(key);
    for (const Callback& onDone : queue.mapped()) log::Guard([&] { onDone(result); });
}

// Both arguments come by value, because the coroutine outlives the call that starts it and has to
// own them across frames.
Task AwaitRequest(WebRequestPtr request, ResManager::OnRequest onDone) {
    while (!request->IsDone()) co_await Wait::NextFrame();
    if (onDone) onDone(request);
}

}  // namespace

std::filesystem::path ResManager::FullDownloadDir() {
    return device::DataFolder() / DOWNLOAD_DIR_NAME;
}

void ResManager::OnCreate() {
    AutoSingleton::OnCreate();
    scene::Loaded().Connect(this, &ResManager::OnSceneLoaded);
    assets::SetLoader([](const std::string& path, AssetKind kind) { return Ins().Load(path, kind); });
    assets::SetRejecter(
        [](const std::string& path, std::string_view problem) { return Ins().SetAside(path, problem); });
    // Finds only what `ReqScene` has put in the cache, so a downloaded scene has to be requested
    // before it is loaded.
    scene::SetSource([](const std::string& name) {
        const auto& scenes = Ins()._cachedSceneBundles;
        return scenes.contains(name) ? scenes.at(name) : nullptr;
    });
    ReadDownloadDir();
}

void ResManager::OnDestroy() {
    // The hooks call `Ins()`, so they go first, and the engine no longer comes here once the
    // manager is gone.
    assets::SetLoader(nullptr);
    assets::SetRejecter(nullptr);
    scene::SetSource(nullptr);
    AutoSingleton::OnDestroy();
}

void ResManager::ReadDownloadDir() {
    // Noted before the list is cleared: when the last downloaded file has gone, the engine's cache
    // may still hold what was made with it, and has to be emptied too.
    const bool hadFiles = !_downloadedFiles.empty();
    _downloadedFiles.clear();
    _cachedObjects.clear();
    _cachedSceneBundles.clear();

    // Should this fail, so will the first download, which reports it.
    try {
        files::MakeFolder(FullDownloadDir());
    } catch (const FileError&) {
    }
    log::Guard([this] {
        for (const auto& file : files::List(FullDownloadDir())) _downloadedFiles[file.filename()] = file;
    });

    if (hadFiles || !_downloadedFiles.empty()) {
        // A built-in template may have taken in a piece or a style that a patch has now changed.
        assets::ClearCache();
        theme::Reset();
    }
}

std::optional<std::filesystem::path> ResManager::ReqFile(const std::string& name) const {
    const auto file = _downloadedFiles.find(name);
    // A download that fails midway may have deleted a file since the folder was listed.
    if (file == _downloadedFiles.end() || !files::Exists(file->second)) return std::nullopt;
    return file->second;
}

AssetPtr ResManager::Load(const std::string& path, AssetKind kind) {
    if (_cachedObjects.contains(path)) return _cachedObjects.at(path);
    const std::optional<std::filesystem::path> file = ReqFile(OverrideFile::NameFor(path));
    if (!file) return assets::LoadBuiltIn(path, kind);

    try {
        AssetPtr asset = ReadOverride(*file, path, kind);
        // Null means that the file is of another kind and nothing built in fits either. It is not
        // cached, so a later call for the right kind can still load the file.
        if (asset) _cachedObjects[path] = asset;
        return asset;
    } catch (const AssetError& damage) {
        SetAside(path, damage.what());
    }
    return assets::LoadBuiltIn(path, kind);
}

bool ResManager::SetAside(const std::string& path, std::string_view problem) {
    const std::string name = OverrideFile::NameFor(path);
    const std::optional<std::filesystem::path> file = ReqFile(name);
    if (!file) return false;
    // Forgotten before the rename, so the built-in asset serves even if the file cannot be moved.
    // In that case the next `ReadDownloadDir` lists it under its old name again.
    _downloadedFiles.erase(name);
    _cachedObjects.erase(path);
    _cachedSceneBundles.erase(name);

    const std::filesystem::path place = files::PlaceAside(*file);
    std::error_code failure;
    std::filesystem::rename(*file, place, failure);
    if (failure) {
        log::Error("{}: {}; the built-in asset serves instead, and the file cannot be set aside: {}",
                   file->string(), problem, failure.message());
    } else {
        log::Error("{}: {}; the built-in asset serves instead, and the file is set aside as {}",
                   file->string(), problem, place.string());
    }
    return true;
}

void ResManager::LoadAsync(const std::string& path, AssetKind kind, OnAsset onDone) {
    if (_cachedObjects.contains(path)) {
        if (onDone) onDone(_cachedObjects.at(path));
    } else if (Enqueue(_asyncLoadingQueue, path, std::move(onDone))) {
        StartTask(FinishLoad(path, kind));
    }
}

Task ResManager::FinishLoad(std::string path, AssetKind kind) {
    // Waiting before the load lets other callers of this frame join the queue.
    co_await Wait::NextFrame();
    AssetPtr asset;
    log::Guard([&] { asset = Load(path, kind); });
    // `asset` is still null if the load brought nothing, and the waiting callers are answered all
    // the same.
    AnswerAll(_asyncLoadingQueue, path, asset);
}

bool ResManager::ReqScene(const std::string& name) {
    const std::optional<std::filesystem::path> file = ReqFile(name);
    if (file && !_cachedSceneBundles.contains(name)) {
        try {
            if (const AssetPtr asset = ReadOverride(*file, name, AssetKind::Template)) {
                _cachedSceneBundles[name] = std::static_pointer_cast<Template>(asset);
            }
        } catch (const AssetError& damage) {
            SetAside(name, damage.what());
        }
    }
    // Asked whatever happened above, because a scene can also be built in, or its download may
    // just have been set aside.
    return scene::CanLoad(name);
}

void ResManager::ReqSceneAsync(const std::string& name, OnScene onDone) {
    // With the scene in the cache or no file to read, there is nothing to wait for, and the answer
    // comes within this call.
    if (_cachedSceneBundles.contains(name) || !ReqFile(name)) {
        if (onDone) onDone(scene::CanLoad(name));
    } else if (Enqueue(_asyncLoadingSceneQueue, name, std::move(onDone))) {
        StartTask(FinishSceneRequest(name));
    }
}

Task ResManager::FinishSceneRequest(std::string name) {
    co_await Wait::NextFrame();
    bool canLoad = false;
    log::Guard([&] { canLoad = ReqScene(name); });
    AnswerAll(_asyncLoadingSceneQueue, name, canLoad);
}

WebRequestPtr ResManager::StartStreamingAsset(const std::string& path) const {
    const std::optional<std::filesystem::path> downloaded = ReqFile(std::filesystem::path(path).stem());
    return WebRequest::Get(WebRequest::FileUrl(downloaded.value_or(device::StreamingAssetsFolder() / path)),
                           WebRequest::Download);
}

void ResManager::WhenDone(WebRequestPtr request, OnRequest onDone) {
    // The manager runs the task, so the caller need not keep the request itself.
    StartTask(AwaitRequest(std::move(request), std::move(onDone)));
}

void ResManager::OnSceneLoaded() {
    StartTask(EmptyCachesNextFrame());
}

Task ResManager::EmptyCachesNextFrame() {
    co_await Wait::NextFrame();
    // `_downloadedFiles` stays, so overrides are still found but are read from disk again. A
    // downloaded scene has to be requested anew before its next load.
    _cachedObjects.clear();
    _cachedSceneBundles.clear();
}

}  // namespace tallygrid
