#include "framework/security/key_assets.h"

#include <fmt/core.h>

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "framework/json/json.h"

namespace tallygrid {
namespace {

std::string ReadField(const std::string& keyName, std::string_view field) {
    const std::string text = files::Read(device::AssetsFolder() / (keyName + ".json"));
    const std::optional<std::string> value = JObject::OptParse(text)[field].GetString();
    if (!value)
        throw std::runtime_error(fmt::format("The key asset \"{}\" has no text \"{}\"", keyName, field));
    return *value;
}

}  // namespace

std::string KeyAsset::Key(const std::string& keyName) {
    return ReadField(keyName, "Key");
}
std::string KeyAsset::IV(const std::string& keyName) {
    return ReadField(keyName, "IV");
}

}  // namespace tallygrid
