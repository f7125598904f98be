#include "content/pack.h"

#include "content/files.h"
#include "engine/assets/asset.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "framework/resources/override_file.h"
#include "framework/resources/patch_index.h"
#include "framework/security/md5_util.h"

namespace tallygrid::content {
namespace {

// The file of that extension beside `file`, or else among the built-in assets.
std::optional<std::string> ReadCompanion(const std::string& resourcePath, std::filesystem::path file,
                                         const char* extension) {
    if (auto beside = files::ReadIfExists(file.replace_extension(extension))) return beside;
    return files::ReadIfExists(device::AssetsFolder() / (resourcePath + extension));
}

// An atlas and its sheet share one path, so a patch for either carries both.
OverrideFile Gather(const std::string& resourcePath, const std::filesystem::path& file) {
    const std::string name = std::filesystem::path(resourcePath).filename();
    const std::string extension = file.extension();
    std::string bytes = ReadFile(file);
    if (extension == ".atlas" || extension == ".png") {
        const std::optional<std::string> listing = ReadCompanion(resourcePath, file, ".atlas");
        const std::optional<std::string> sheet = ReadCompanion(resourcePath, file, ".png");
        if (listing && sheet) return {name + ".atlas", *listing + SpriteAtlas::SheetMark + *sheet};
    }
    return {name + extension, std::move(bytes)};
}

}  // namespace

std::string PackOverride(const std::string& resourcePath, const std::filesystem::path& file,
                         const std::filesystem::path& folder) {
    const OverrideFile contents = Gather(resourcePath, file);
    // A file that the game could not read fails here, and not on the players' devices.
    assets::Decode(resourcePath, std::filesystem::path(contents.FileName).extension().string(),
                   contents.Bytes);

    const std::string name = OverrideFile::NameFor(resourcePath);
    const std::string packed = contents.Pack();
    WriteFile(folder / name, packed);

    const Patch patch{
        .Version = 1, .Size = static_cast<float>(packed.size()), .MD5 = MD5Util::GetMD5(packed)};
    return JObject{{name, patch.ToJson()}}.ToString();
}

}  // namespace tallygrid::content
