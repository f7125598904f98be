/*
 * Looks at folders without following links: one function turns a tree into a map that tests can
 * compare, the other tells whether a path leads to a plain file with a single name.
 */
#include "support/folder_listing.h"

#include "engine/platform/files.h"

namespace tallygrid {

std::map<std::string, std::string> ListingOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> listing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        // Has to come before the folder check, which follows links and would list a link to a
        // folder as "/".
        if (entry.is_symlink()) {
            listing[name] = "-> " + std::filesystem::read_symlink(entry.path()).string();
        } else if (entry.is_directory()) {
            listing[name] = "/";
        } else {
            listing[name] = files::Read(entry.path());
        }
    }
    return listing;
}

testing::AssertionResult IsOwnFile(const std::filesystem::path& root, const std::filesystem::path& file) {
    std::filesystem::path place = root;
    // For "a/b.txt", "a" must be a real folder and "b.txt" a regular file. A missing step fails
    // these checks too, since its status is neither.
    for (const std::filesystem::path& step : file) {
        place /= step;
        const std::filesystem::file_status status = std::filesystem::symlink_status(place);
        if (std::filesystem::is_symlink(status)) return testing::AssertionFailure() << place << " is a link";
        const bool isLast = place == root / file;
        if (!isLast && !std::filesystem::is_directory(status))
            return testing::AssertionFailure() << place << " is no folder";
        if (isLast && !std::filesystem::is_regular_file(status))
            return testing::AssertionFailure() << place << " is no file";
    }
    // A hard link looks like any regular file; only the count gives it away.
    if (std::filesystem::hard_link_count(place) != 1)
        return testing::AssertionFailure() << place << " has other names";
    return testing::AssertionSuccess();
}

}  // namespace tallygrid
