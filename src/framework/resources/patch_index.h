#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "framework/json/json.h"

namespace tallygrid {

// One file of the download folder, as the update service describes it.
struct Patch {
    int Version = 0;
    float Size = 0;
    std::string MD5;

    static Patch FromJson(const JObject& json);
    JObject ToJson() const;

    // A patch without a digest is an order to delete the file.
    bool NeedDelete() const { return MD5.empty(); }

    bool operator==(const Patch&) const = default;
};

// Patches by file name, in the order in which they are applied.
using PatchList = std::vector<std::pair<std::string, Patch>>;

// A set of patches: those that the service offers, or those that this device has applied.
struct PatchIndex {
    static constexpr const char* INDEX_FILE_NAME = ".patchIndex";

    // The version of the game that the patches belong to.
    int Version = 0;
    int PatchVersion = 0;
    // "{0}" stands for a patch's name and "{1}" for its version.
    std::string PatchBaseURL = "https://update.tallygrid.invalid/PatchDownload/{0}-{1}";
    std::string PatchInfo = "默认补丁包更新公告";
    PatchList Patches;

    static PatchIndex FromJson(const JObject& json, int installedVersion);

    // The local index file. Reading throws when it is damaged, writing when the disk fails.
    static PatchIndex ReadFromFile(int installedVersion);
    void WriteToFile() const;

    // The patches of `server` that are new to `local`, newer than its own, or delete orders.
    static PatchList FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server);

    // The patches whose file in the download folder is not as it should be.
    PatchList VerifyPatches() const;

    // Sets each entry, or adds it at the end.
    void UpdatePatches(std::span<const PatchList::value_type> patches);

    float TotalPatchSize() const;

    std::string DownloadUrl(const std::string& name, const Patch& patch) const;
};

// A new version of the whole game.
struct MainPakIndex {
    int Version = 10000;
    std::string URL = "https://update.tallygrid.invalid/MainDownload/110.apk";
    std::string Info = "默认整包更新公告";

    static MainPakIndex FromJson(const JObject& json, int installedVersion);
};

}  // namespace tallygrid
