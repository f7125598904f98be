/*
 * Both getters go through one helper that asks for the built-in asset and parses its text on each
 * call; nothing is kept here between calls.
 */
#include "framework/security/key_assets.h"

#include <fmt/core.h>

#include "engine/assets/asset.h"
#include "framework/json/json.h"

namespace tallygrid {
namespace {

std::string ReadField(const std::string& keyName, std::string_view field) {
    const auto asset = std::static_pointer_cast<TextAsset>(assets::LoadBuiltIn(keyName, AssetKind::Text));
    if (!asset) throw AssetError(fmt::format("The key asset \"{}\" is missing", keyName));
    const std::optional<std::string> value = JObject::OptParse(asset->Text)[field].GetString();
    // The test is on the optional and not on the text, so a field that holds an empty string is
    // returned as it is.
    if (!value) throw AssetError(fmt::format("The key asset \"{}\" has no text \"{}\"", keyName, field));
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
