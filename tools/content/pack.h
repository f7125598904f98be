#pragma once

#include <filesystem>
#include <string>

namespace tallygrid::content {

// Writes `file` into `folder` as the patch that overrides the resource at `resourcePath`. Gives the JSON by
// which the update service announces it.
std::string PackOverride(const std::string& resourcePath, const std::filesystem::path& file,
                         const std::filesystem::path& folder);

}  // namespace tallygrid::content
