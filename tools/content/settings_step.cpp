/*
 * Turns the hand-kept settings into assets: two key files and a word list in the clear, and a
 * client configuration in enciphered form. BuildSettings reads the DES key before the
 * configuration, because that key and its IV encipher it. Each file is checked before its own
 * asset is written, and the first mistake ends the step with a ContentError.
 */
#include "content/settings_step.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/source_lines.h"
#include "framework/json/json.h"
#include "framework/security/des_util.h"

namespace tallygrid::content {
namespace {

namespace fs = std::filesystem;

JObject ReadObject(const fs::path& file) {
    const JObject object = JObject::OptParse(ReadFile(file), nullptr);
    if (!object) throw ContentError({file}, "not a JSON object");
    return object;
}

// Lengths are counted in bytes of the strings as they stand in the JSON; nothing is decoded first.
// AES takes a key of 16, 24 or 32 bytes with a 16-byte IV, DES 8 and 8.
JObject BuildKey(const fs::path& file, const fs::path& assets, std::initializer_list<size_t> keyLengths,
                 size_t ivLength) {
    const JObject key = ReadObject(file);
    if (std::ranges::count(keyLengths, key["Key"].OptString().size()) == 0 ||
        key["IV"].OptString().size() != ivLength) {
        throw ContentError({file}, fmt::format("\"Key\" must have {} bytes and \"IV\" {}",
                                               fmt::join(keyLengths, " or "), ivLength));
    }
    WriteFile(assets / file.filename(), key.ToString());
    return key;
}

// The game falls back to its defaults without a word, so a slip has to be caught here.
JObject ReadClientConfig(const fs::path& file) {
    const JObject config = ReadObject(file);
    for (const char* name : {"Version", "VersionCode", "TVMode", "Log", "ShowFPS", "TarvoAppID"}) {
        // A setting that is present but holds an empty string is refused too.
        if (config[name].OptString().empty())
            throw ContentError({file}, fmt::format("\"{}\" is missing", name));
    }
    return config;
}

// ReadLines drops blank lines and comments, so the lines "a", "", "b" become "a\nb", with no line
// break at the end.
std::string ReadWords(const fs::path& file) {
    std::vector<std::string> words;
    for (const SourceLine& line : ReadLines(file)) words.push_back(line.Text);
    return fmt::to_string(fmt::join(words, "\n"));
}

}  // namespace

void BuildSettings(const Folders& folders) {
    const fs::path root = folders.Content / "settings";
    BuildKey(root / "AESKey.json", folders.Assets, {16, 24, 32}, 16);
    const JObject des = BuildKey(root / "DESKey.json", folders.Assets, {8}, 8);
    const std::string config = ReadClientConfig(root / "ClientConfig.json").ToString();
    WriteFile(folders.Assets / "ClientConfig.txt",
              DESUtil::Encrypt(config, des["Key"].AsString(), des["IV"].AsString()));
    WriteFile(folders.Assets / "WordFilter.txt", ReadWords(root / "WordFilter.txt"));
}

}  // namespace tallygrid::content
