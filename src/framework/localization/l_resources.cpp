#include "framework/localization/l_resources.h"

#include "framework/localization/localization.h"
#include "framework/resources/override_file.h"

namespace tallygrid {
namespace {

template <class Find>
auto FindInLanguages(const std::string& path, Find find) {
    if (auto found = find(Localization::ConvertAssetPath(path))) return found;
    if (auto found = find(FolderOf(LanguageEnum::en) + path)) return found;
    return find(path);
}

}  // namespace

AssetPtr LResources::Load(const std::string& path, AssetKind kind) {
    return FindInLanguages(path, [kind](const std::string& place) { return UResources::Load(place, kind); });
}

std::optional<std::filesystem::path> LResources::ReqFile(const std::string& path) {
    // The download folder is flat: a language's folder is part of the file's name.
    return FindInLanguages(
        path, [](const std::string& place) { return UResources::ReqFile(OverrideFile::NameFor(place)); });
}

void LResources::LoadAsync(const std::string& path, ResManager::OnAsset onDone) {
    LoadAsync(path, AssetKind::Any, std::move(onDone));
}

void LResources::LoadAsync(const std::string& path, AssetKind kind, ResManager::OnAsset onDone) {
    UResources::LoadAsync(Localization::ConvertAssetPath(path), kind, [=](const AssetPtr& asset) {
        if (!asset) {
            UResources::LoadAsync(path, kind, onDone);
        } else if (onDone) {
            onDone(asset);
        }
    });
}

WebRequestPtr LResources::LoadStreamingAsset(const std::string& path) {
    const WebRequestPtr request = UResources::LoadStreamingAsset(Localization::ConvertAssetPath(path));
    return request->Error().empty() ? request : UResources::LoadStreamingAsset(path);
}

void LResources::LoadStreamingAssetAsync(const std::string& path, ResManager::OnRequest onDone) {
    UResources::LoadStreamingAssetAsync(Localization::ConvertAssetPath(path),
                                        [=](const WebRequestPtr& request) {
                                            if (!request->Error().empty()) {
                                                UResources::LoadStreamingAssetAsync(path, onDone);
                                            } else if (onDone) {
                                                onDone(request);
                                            }
                                        });
}

}  // namespace tallygrid
