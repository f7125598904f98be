/*
 * Passes requests for resources, scenes and streaming assets on to the `ResManager` instance, and
 * adds a cache of web downloads in a folder that the caller names. `HashOf` turns an address into
 * the name of its cache file, which `StartDownload` prefers to the web, `SaveAsset` fills and
 * `RemoveAsset` deletes. The synchronous forms wait in `Finished`, while the asynchronous ones
 * leave the waiting to `WhenDone`.
 */
#include "framework/resources/u_resources.h"

#include <array>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/utf8.h"

namespace tallygrid {
namespace {

// Two hashes of the UTF-16 units, one over the even and one over the odd, folded into one.
std::int32_t HashOf(const std::string& url) {
    constexpr std::uint32_t Start = 5381;
    constexpr std::uint32_t Step = 33;
    constexpr std::uint32_t Fold = 1566083941;
    std::array<std::uint32_t, 2> hashes = {Start, Start};
    const std::u16string units = utf8::ToUtf16(url);
    // For "a" the first hash becomes 5381 * 33 = 177573, xor 97 = 177604, the second stays 5381,
    // and the result is 372029373.
    for (std::size_t i = 0; i < units.size(); ++i) hashes[i % 2] = (hashes[i % 2] * Step) ^ units[i];
    // The unsigned sum wraps around, and the cast can make it negative, so a file name may begin
    // with a minus. A change to this arithmetic would leave files that are already cached under
    // names that nobody looks up.
    return static_cast<std::int32_t>(hashes[0] + hashes[1] * Fold);
}

std::filesystem::path CacheFileOf(const std::filesystem::path& dir, const std::string& url) {
    return dir / std::to_string(HashOf(url));
}

WebRequestPtr StartDownload(const std::filesystem::path& dir, const std::string& url,
                            const WebRequest::Limits& limits) {
    const std::filesystem::path cached = CacheFileOf(dir, url);
    if (files::Exists(cached)) return WebRequest::Get(WebRequest::FileUrl(cached), limits);
    // Other addresses are not opened, but the caller still gets a request object to look at.
    if (!device::IsWebAddress(url)) return WebRequest::Refused(url, "Not an http or https address");
    return WebRequest::Get(url, limits);
}

WebRequestPtr Finished(WebRequestPtr request) {
    request->Wait();
    return request;
}

}  // namespace

AssetPtr UResources::Load(const std::string& path, AssetKind kind) {
    return ResManager::Ins().Load(path, kind);
}

void UResources::LoadAsync(const std::string& path, ResManager::OnAsset onDone) {
    LoadAsync(path, AssetKind::Any, std::move(onDone));
}

void UResources::LoadAsync(const std::string& path, AssetKind kind, ResManager::OnAsset onDone) {
    ResManager::Ins().LoadAsync(path, kind, std::move(onDone));
}

std::optional<std::filesystem::path> UResources::ReqFile(const std::string& name) {
    return ResManager::Ins().ReqFile(name);
}

WebRequestPtr UResources::LoadStreamingAsset(const std::string& path) {
    return Finished(ResManager::Ins().StartStreamingAsset(path));
}

void UResources::LoadStreamingAssetAsync(const std::string& path, ResManager::OnRequest onDone) {
    ResManager& manager = ResManager::Ins();
    manager.WhenDone(manager.StartStreamingAsset(path), std::move(onDone));
}

WebRequestPtr UResources::LoadAsset(const std::filesystem::path& dir, const std::string& url,
                                    const WebRequest::Limits& limits) {
    return Finished(StartDownload(dir, url, limits));
}

void UResources::LoadAssetAsync(const std::filesystem::path& dir, const std::string& url,
                                const WebRequest::Limits& limits, ResManager::OnRequest onDone) {
    // The download starts within this call; only the wait for its end is left to the manager's
    // task.
    ResManager::Ins().WhenDone(StartDownload(dir, url, limits), std::move(onDone));
}

bool UResources::SaveAsset(const std::filesystem::path& dir, const std::string& url,
                           const WebRequest& request) {
    const std::filesystem::path cached = CacheFileOf(dir, url);
    // The first body saved for an address stays, and the result is true even when nothing is
    // written. To renew it, call `RemoveAsset` first.
    if (!files::Exists(cached)) files::Replace(cached, request.Body());
    return true;
}

bool UResources::RemoveAsset(const std::filesystem::path& dir, const std::string& url) {
    // With the file gone, the next `LoadAsset` for this address goes to the web again.
    files::Remove(CacheFileOf(dir, url));
    return true;
}

bool UResources::ReqScene(const std::string& name) {
    return ResManager::Ins().ReqScene(name);
}

void UResources::ReqSceneAsync(const std::string& name, ResManager::OnScene onDone) {
    ResManager::Ins().ReqSceneAsync(name, std::move(onDone));
}

}  // namespace tallygrid
