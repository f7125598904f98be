#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tallygrid {

// Plain files in the data folder, by name. Nothing here throws.
class CacheFile {
public:
    // Ends in "/".
    static std::string RootDir();
    static std::filesystem::path PathOf(const std::string& name) { return RootDir() + name; }

    // Nothing when the file is missing or can't be read. The latter is logged.
    static std::optional<std::string> Read(const std::string& file);
    // Replaces the file with a text or any bytes, making its folder. A failure is logged.
    static bool Save(const std::string& file, std::string_view content);

    // Deletes every local file of the game.
    static void Clear();

    static bool IsDirExist(const std::string& dir);
    static bool IsFileExist(const std::string& file);
    static bool DeleteDir(const std::string& dir, bool recursive);
    static bool DeleteFile(const std::string& file);
};

}  // namespace tallygrid
