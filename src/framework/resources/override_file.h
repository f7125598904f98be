#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tallygrid {

// The container in which a patch delivers one asset. It is a line "TALLYGRID-OVERRIDE-1", a line with the MD5
// of all that follows, a line with the asset's file name, and then the asset's bytes.
struct OverrideFile {
    // As it would be among the built-in assets, without folders: "GameBoard.xml". The extension tells the
    // kind.
    std::string FileName;
    std::string Bytes;

    // The name under which the download folder holds the override of a resource: "UI_!_GameBoard".
    static std::string NameFor(std::string_view resourcePath);

    std::string Pack() const;

    // Nothing when the bytes are no container, or a damaged one.
    static std::optional<OverrideFile> Unpack(std::string_view packed);
};

}  // namespace tallygrid
