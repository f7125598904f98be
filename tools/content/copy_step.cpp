/*
 * Merges two source folders into the root of the assets, and keeps a list of what it copied so
 * that the next run can remove what has lost its source.
 */
#include "content/copy_step.h"

#include <set>

#include "content/source_lines.h"

namespace tallygrid::content {

namespace fs = std::filesystem;

void CopyTemplatesAndArt(const Folders& folders) {
    std::set<std::string> copied;
    std::string listing;
    for (const char* name : {"templates", "art"}) {
        const fs::path root = folders.Content / name;
        for (const fs::path& file : FilesBelow(root)) {
            if (file.extension() == ".md") continue;
            const std::string asset = file.lexically_relative(root).generic_string();
            // Both folders share one target: templates/a.png and art/a.png would both become
            // a.png, one overwriting the other.
            if (!copied.insert(asset).second) throw ContentError({file}, "a template has the same path");
            WriteFile(folders.Assets / asset, ReadFile(file));
            listing += asset + '\n';
        }
    }

    // The record still lists the previous run here, so it must be read before it is replaced.
    const fs::path record = folders.Assets / ".copied";
    if (fs::exists(record)) {
        for (const SourceLine& earlier : ReadLines(record)) {
            if (!copied.contains(earlier.Text)) fs::remove(folders.Assets / earlier.Text);
        }
    }
    WriteFile(record, listing);
}

}  // namespace tallygrid::content
