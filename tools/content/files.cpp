/*
 * Reads and writes whole files as bytes and lists folders, turning failed reads and writes into
 * content errors that name the file.
 */
#include "content/files.h"

#include <algorithm>
#include <fstream>

#include "content/content_error.h"

namespace tallygrid::content {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    if (!fs::is_regular_file(file)) throw ContentError({file}, "there is no such file");
    std::string bytes(fs::file_size(file), '\0');
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw ContentError({file}, "cannot be read");
    return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    // An unchanged file keeps its modification time, so what depends on it need not be rebuilt.
    if (fs::is_regular_file(file) && ReadFile(file) == bytes) return;
    // A bare file name has an empty parent path; making it absolute first gives a real folder.
    fs::create_directories(fs::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing brings a failure of the buffered write to light here, as the stream's destructor
    // would hide it.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush())
        throw ContentError({file}, "cannot be written");
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directories are walked in no specified order, so sorting keeps results the same between
    // machines.
    std::ranges::sort(files);
    return files;
}

}  // namespace tallygrid::content
