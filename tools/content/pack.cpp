#include "content/pack.h"

#include "content/files.h"
#include "engine/assets/asset.h"
#include "framework/resources/override_file.h"
#include "framework/resources/patch_index.h"
#include "framework/security/md5_util.h"

namespace tallygrid::content {

std::string PackOverride(const std::string& resourcePath, const std::filesystem::path& file,
                         const std::filesystem::path& folder) {
    const std::string bytes = ReadFile(file);
    const std::string extension = file.extension();
    // A file that the game could not read fails here, and not on the players' devices.
    const AssetPtr asset = assets::Decode(resourcePath, extension, bytes);

    const std::string name = OverrideFile::NameFor(resourcePath);
    const std::string packed = OverrideFile{asset->Name() + extension, bytes}.Pack();
    WriteFile(folder / name, packed);

    const Patch patch{
        .Version = 1, .Size = static_cast<float>(packed.size()), .MD5 = MD5Util::GetMD5(packed)};
    return JObject{{name, patch.ToJson()}}.ToString();
}

}  // namespace tallygrid::content
