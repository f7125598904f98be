#pragma once

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/assets/asset.h"
#include "framework/resources/override_file.h"

namespace tallygrid::fuzz {

// Whatever is inside, the asset is decoded or an exception is thrown.
inline void DecodeOverride(const OverrideFile& file) {
    const std::filesystem::path name = file.FileName;
    try {
        assets::Decode("Fuzz/" + name.stem().string(), name.extension().string(), file.Bytes);
    } catch (const std::exception&) {
    }
}

// The container of a patched asset, and what it holds. Raw bytes mostly fail its check, so the input is also
// taken as a file name and contents, packed as a patch would be: a name on the first line, the bytes after
// it. Gives what went wrong, or nothing.
inline std::string CheckOverride(std::string_view input) {
    if (const std::optional<OverrideFile> unpacked = OverrideFile::Unpack(input)) DecodeOverride(*unpacked);

    const std::size_t lineEnd = std::min(input.find('\n'), input.size());
    const OverrideFile packed{std::string(input.substr(0, lineEnd)),
                              std::string(input.substr(std::min(lineEnd + 1, input.size())))};
    const std::optional<OverrideFile> back = OverrideFile::Unpack(packed.Pack());
    if (!back || back->FileName != packed.FileName || back->Bytes != packed.Bytes)
        return fmt::format("\"{}\" did not come back from its container", packed.FileName);
    DecodeOverride(*back);
    return {};
}

}  // namespace tallygrid::fuzz
