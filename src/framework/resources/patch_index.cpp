/*
 * Reads and writes lists of patches and works out which of them a device still needs.
 * `FilterUpdatePatch` compares a local index with one from the service, and `VerifyPatches`
 * compares an index with the files on disk. `UpdatePatches` merges entries into an index in
 * memory, and they reach the disk only with `WriteToFile`.
 */
#include "framework/resources/patch_index.h"

#include <unordered_map>

#include "engine/platform/plain_text.h"
#include "engine/platform/web_form.h"
#include "framework/resources/res_manager.h"
#include "framework/security/cipher_files.h"
#include "framework/security/md5_util.h"

namespace tallygrid {
namespace {

// An index of the service may name tens of thousands of patches, so they are looked up by name.
std::unordered_map<std::string, std::size_t> PlacesByName(const PatchList& patches) {
    std::unordered_map<std::string, std::size_t> places;
    // `emplace` leaves an existing key alone, so of two patches with one name the first place
    // counts.
    for (std::size_t place = 0; place < patches.size(); ++place) places.emplace(patches[place].first, place);
    return places;
}

bool IsApplied(const std::string& name, const Patch& patch) {
    const std::filesystem::path file = ResManager::FullDownloadDir() / name;
    if (patch.NeedDelete()) return !files::Exists(file);
    try {
        return MD5Util::EqualIgnoreCase(MD5Util::GetMD5ForFile(file), patch.MD5);
    } catch (const FileError&) {
        // A file whose digest cannot be taken counts as not applied, so `VerifyPatches` lists it
        // instead of failing.
        return false;
    }
}

}  // namespace

Patch Patch::FromJson(const JObject& json) {
    return {
        .Version = json["Version"].OptInt(), .Size = json["Size"].OptFloat(), .MD5 = json["MD5"].OptString()};
}

JObject Patch::ToJson() const {
    return {{"Version", Version}, {"Size", Size}, {"MD5", MD5}};
}

PatchIndex PatchIndex::FromJson(const JObject& json, int installedVersion) {
    PatchIndex index{
        .Version = json["Version"].OptInt(installedVersion),
        .PatchVersion = json["PatchVersion"].OptInt(),
        .PatchBaseURL = json["URL"].OptString(),
        .PatchInfo = json["Info"].OptString(),
    };
    for (const auto& [name, patch] : json["Patches"].OptObject().Members()) {
        index.Patches.emplace_back(name, Patch::FromJson(patch.OptObject()));
    }
    return index;
}

PatchIndex PatchIndex::ReadFromFile(int installedVersion) {
    const std::filesystem::path file = ResManager::FullDownloadDir() / INDEX_FILE_NAME;
    const JObject json = JObject::OptParse(DESFileUtil::DefaultRead(file), nullptr);
    // Unreadable text must not pass for an empty index, which would look like a device without
    // patches.
    if (!json) throw FileError(file, "not a patch index");
    return FromJson(json, installedVersion);
}

void PatchIndex::WriteToFile() const {
    JObject patches;
    for (const auto& [name, patch] : Patches) patches.Add(name, patch.ToJson());
    const JObject json{{"Version", Version},
                       {"PatchVersion", PatchVersion},
                       {"PatchBaseURL", PatchBaseURL},
                       {"Patches", patches}};
    DESFileUtil::DefaultWrite(ResManager::FullDownloadDir() / INDEX_FILE_NAME, json.ToString());
}

PatchList PatchIndex::FilterUpdatePatch(const PatchIndex& local, const PatchIndex& server) {
    const auto applied = PlacesByName(local.Patches);
    PatchList needed;
    for (const auto& [name, patch] : server.Patches) {
        const auto place = applied.find(name);
        // With version 3 applied, an offered 3 is skipped and a 4 is taken, while a delete order
        // is taken whatever its version. The test for a missing name has to come first, because
        // the last one follows `place`.
        if (place == applied.end() || patch.NeedDelete() ||
            patch.Version > local.Patches[place->second].second.Version) {
            needed.emplace_back(name, patch);
        }
    }
    return needed;
}

PatchList PatchIndex::VerifyPatches() const {
    PatchList wrong;
    for (const auto& [name, patch] : Patches) {
        if (!IsApplied(name, patch)) wrong.emplace_back(name, patch);
    }
    return wrong;
}

void PatchIndex::UpdatePatches(std::span<const PatchList::value_type> patches) {
    auto places = PlacesByName(Patches);
    for (const auto& [name, patch] : patches) {
        // `Patches.size()` is the place that a new entry is about to take: with three entries, a
        // new name gets place 3. The map thus stays right while the list grows, and a name that
        // comes twice in `patches` ends with its later value.
        const auto [place, isNew] = places.try_emplace(name, Patches.size());
        if (isNew) {
            Patches.emplace_back(name, patch);
        } else {
            Patches[place->second].second = patch;
        }
    }
}

float PatchIndex::TotalPatchSize() const {
    float total = 0;
    for (const auto& [name, patch] : Patches) {
        // A delete order brings nothing to download, so a size that it names is left out.
        if (!patch.NeedDelete()) total += patch.Size;
    }
    return total;
}

std::string PatchIndex::DownloadUrl(const std::string& name, const Patch& patch) const {
    // A base that ends in "{0}-{1}" gives "board-3" at its end for the name "board" and version 3.
    const std::string url = plain_text::ReplaceAll(PatchBaseURL, "{0}", EscapeUrl(name, "-._~!"));
    return plain_text::ReplaceAll(url, "{1}", std::to_string(patch.Version));
}

MainPakIndex MainPakIndex::FromJson(const JObject& json, int installedVersion) {
    // An answer without a version counts as the installed one, not as the default of the struct.
    return {.Version = json["Version"].OptInt(installedVersion),
            .URL = json["URL"].OptString(),
            .Info = json["Info"].OptString()};
}

}  // namespace tallygrid
