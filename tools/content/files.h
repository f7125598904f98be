#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tallygrid::content {

// Where a step reads its sources, and where it writes the assets.
struct Folders {
    std::filesystem::path Content;
    std::filesystem::path Assets;
};

std::string ReadFile(const std::filesystem::path& file);

// Makes the file's folder if need be, and leaves a file alone that already holds these bytes.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// All files below `folder`, sorted; none if there is no such folder.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

}  // namespace tallygrid::content
