#pragma once

#include "framework/resources/u_resources.h"

namespace tallygrid {

// `UResources` for what depends on the language.
class LResources {
public:
    // These look in the current language's folder, then in the English one, then at the path itself.
    static AssetPtr Load(const std::string& path, AssetKind kind = AssetKind::Any);
    static std::optional<std::filesystem::path> ReqFile(const std::string& path);

    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return AssetCast<T>(Load(path, T::Kind));
    }

    // These leave the English folder out.
    static void LoadAsync(const std::string& path, ResManager::OnAsset onDone);
    static void LoadAsync(const std::string& path, AssetKind kind, ResManager::OnAsset onDone);
    static WebRequestPtr LoadStreamingAsset(const std::string& path);
    static void LoadStreamingAssetAsync(const std::string& path, ResManager::OnRequest onDone);
};

}  // namespace tallygrid
