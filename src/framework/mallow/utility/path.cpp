/*
 * Builds paths and resource file names, and prunes empty folders. GetRemotePath builds on
 * GetCombinePath, so its paths have forward slashes too.
 */
#include "framework/mallow/utility/path.h"

#include <fmt/format.h>

#include "engine/platform/plain_text.h"
#include "framework/mallow/mallow_exception.h"

namespace tallygrid::mallow::Utility::Path {
namespace {

namespace fs = std::filesystem;

std::string_view CheckedName(std::string_view resourceName) {
    if (resourceName.empty()) throw MallowException("Resource name is invalid.");
    return resourceName;
}

}  // namespace

std::string GetRegularPath(std::string_view path) {
    return plain_text::ReplaceAll(path, "\\", "/");
}

std::optional<std::string> GetCombinePath(const std::vector<std::string>& parts) {
    if (parts.empty()) return std::nullopt;
    fs::path combined;
    for (const std::string& part : parts) {
        // Appending an empty part would add a trailing separator. If all parts are empty, the
        // result is an empty string, not nullopt.
        if (!part.empty()) combined /= part;
    }
    return GetRegularPath(combined.string());
}

std::optional<std::string> GetRemotePath(const std::vector<std::string>& parts) {
    const std::optional<std::string> path = GetCombinePath(parts);
    if (!path || path->find("://") != std::string::npos) return path;
    // A path such as "/data/a" brings its own slash, which makes four in a row; the replacement
    // cuts them back to three. "C:/a" has three from the start.
    return plain_text::ReplaceAll("file:///" + *path, "file:////", "file:///");
}

std::string GetResourceNameWithSuffix(std::string_view resourceName) {
    return fmt::format("{}.dat", CheckedName(resourceName));
}

std::string GetResourceNameWithCrc32AndSuffix(std::string_view resourceName, int hashCode) {
    // The cast keeps a negative hash from printing a minus sign: -1 becomes "ffffffff".
    return fmt::format("{}.{:08x}.dat", CheckedName(resourceName), static_cast<std::uint32_t>(hashCode));
}

bool RemoveEmptyDirectory(const fs::path& directoryName) {
    if (directoryName.empty()) throw MallowException("Directory name is invalid.");
    try {
        // A link counts as a file: what it points to is not ours to remove.
        if (!fs::is_directory(fs::symlink_status(directoryName))) return false;
        // The entries are listed in full first, because removing some during the iteration could
        // upset it.
        const std::vector<fs::path> entries(fs::directory_iterator(directoryName), {});
        // The result is not needed, since the emptiness test below tells whether all entries went.
        // An error inside a subfolder is caught in its own call, so its siblings are still
        // handled.
        for (const fs::path& entry : entries) RemoveEmptyDirectory(entry);
        return fs::is_empty(directoryName) && fs::remove(directoryName);
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

}  // namespace tallygrid::mallow::Utility::Path
