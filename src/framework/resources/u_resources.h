#pragma once

#include "framework/resources/res_manager.h"

namespace tallygrid {

// Throws `AssetError` when there is an asset and it is no `T`.
template <class T>
std::shared_ptr<T> AssetCast(const AssetPtr& asset) {
    std::shared_ptr<T> cast = std::dynamic_pointer_cast<T>(asset);
    if (asset && !cast) throw AssetError(asset->Path() + ": the resource is of another kind");
    return cast;
}

// Loads resources by path, from a downloaded patch when one holds them and else from the built-in assets.
// Callbacks may be empty; wrap one in `WhileAlive` when its owner may go before the answer comes.
class UResources {
public:
    // Null when there is none. An override that is damaged, or that holds another asset, or one of another
    // kind than the built-in asset of its path, is set aside, and the built-in asset is given instead.
    static AssetPtr Load(const std::string& path, AssetKind kind = AssetKind::Any);

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return AssetCast<T>(Load(path, T::Kind));
    }

    // What `read` makes of the resource. Should it throw for an override, that override is damaged: it is set
    // aside, and `read` is given the built-in resource instead.
    template <class T, class Reader>
    static auto Read(const std::string& path, Reader read) {
        return ReadOrSetAside(read, [&] { return Load<T>(path); });
    }

    // The same for the resource that `load` finds.
    template <class Reader, class Finder>
    static auto ReadOrSetAside(Reader read, Finder load) {
        const auto asset = load();
        try {
            return read(asset);
        } catch (const std::exception& failure) {
            if (!asset || !ResManager::Ins().SetAside(asset->Path(), failure.what())) throw;
        }
        return read(load());
    }

    // Answers in a later frame, or at once for a patch that is already loaded. Callers of one path share a
    // load.
    static void LoadAsync(const std::string& path, ResManager::OnAsset onDone);
    static void LoadAsync(const std::string& path, AssetKind kind, ResManager::OnAsset onDone);

    template <class T>
    static void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> onDone) {
        LoadAsync(path, T::Kind, [onDone](const AssetPtr& asset) {
            if (onDone) onDone(AssetCast<T>(asset));
        });
    }

    // The downloaded file of exactly this name.
    static std::optional<std::filesystem::path> ReqFile(const std::string& name);

    // A finished request for a file shipped beside the assets, or for the downloaded file that has its name
    // without folder and extension.
    static WebRequestPtr LoadStreamingAsset(const std::string& path);
    static void LoadStreamingAssetAsync(const std::string& path, ResManager::OnRequest onDone);

    // A finished request for an http or https address, read from the cache in `dir` when it is there. Only
    // `SaveAsset` fills the cache, and never replaces a file. The limits hold for the cached file too.
    static WebRequestPtr LoadAsset(const std::filesystem::path& dir, const std::string& url,
                                   const WebRequest::Limits& limits);
    static void LoadAssetAsync(const std::filesystem::path& dir, const std::string& url,
                               const WebRequest::Limits& limits, ResManager::OnRequest onDone);
    static bool SaveAsset(const std::filesystem::path& dir, const std::string& url,
                          const WebRequest& request);
    static bool RemoveAsset(const std::filesystem::path& dir, const std::string& url);

    // Makes a downloaded scene available, and tells whether a scene of that name can be loaded.
    static bool ReqScene(const std::string& name);
    static void ReqSceneAsync(const std::string& name, ResManager::OnScene onDone);
};

}  // namespace tallygrid
