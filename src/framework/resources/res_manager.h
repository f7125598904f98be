#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/platform/web_request.h"
#include "framework/util/singleton.h"

namespace tallygrid {

// Finds resources, streaming assets and scenes, preferring a file of the download folder to what is built in.
// While it exists, the assets that templates name and the scenes that the engine loads come through it too.
// The rest of the game calls it through `UResources`, where the operations are described.
class ResManager : public AutoSingleton<ResManager> {
public:
    using OnAsset = std::function<void(AssetPtr asset)>;
    using OnScene = std::function<void(bool canLoad)>;
    using OnRequest = std::function<void(WebRequestPtr request)>;

    static constexpr const char* ObjectName = "ResManager(AUTO)";
    static constexpr const char* DOWNLOAD_DIR_NAME = "Update";

    static std::filesystem::path FullDownloadDir();

    // Lists the download folder anew and forgets what was loaded from it. Loads under way still answer.
    void ReadDownloadDir();

    std::optional<std::filesystem::path> ReqFile(const std::string& name) const;

    AssetPtr Load(const std::string& path, AssetKind kind);
    // Sets the override of `path` aside as "NAME.damaged-1" (then -2, ...), and logs the problem; from then
    // on the built-in asset serves. False when no override is there.
    bool SetAside(const std::string& path, std::string_view problem);
    void LoadAsync(const std::string& path, AssetKind kind, OnAsset onDone);

    bool ReqScene(const std::string& name);
    void ReqSceneAsync(const std::string& name, OnScene onDone);

    WebRequestPtr StartStreamingAsset(const std::string& path) const;
    void WhenDone(WebRequestPtr request, OnRequest onDone);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnSceneLoaded();

    Task FinishLoad(std::string path, AssetKind kind);
    Task FinishSceneRequest(std::string name);
    Task EmptyCachesNextFrame();

    std::map<std::string, std::filesystem::path> _downloadedFiles;
    std::map<std::string, AssetPtr> _cachedObjects;
    std::map<std::string, TemplatePtr> _cachedSceneBundles;
    std::map<std::string, std::vector<OnAsset>> _asyncLoadingQueue;
    std::map<std::string, std::vector<OnScene>> _asyncLoadingSceneQueue;
};

}  // namespace tallygrid
