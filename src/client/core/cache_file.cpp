/*
 * Wraps file operations so that failures come back as an empty optional, false or nothing at all,
 * never as an exception.
 */
#include "client/core/cache_file.h"

#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace tallygrid {

std::string CacheFile::RootDir() {
    // PathOf appends the name as plain text, so the slash is what puts the file inside the folder.
    return device::DataFolder().string() + "/";
}

std::optional<std::string> CacheFile::Read(const std::string& file) {
    std::optional<std::string> content;
    // When the read throws, `content` is never assigned and stays empty.
    log::Guard([&] { content = files::ReadIfExists(PathOf(file)); });
    return content;
}

bool CacheFile::Save(const std::string& file, std::string_view content) {
    return log::Guard([&] { files::Replace(PathOf(file), content); });
}

void CacheFile::Clear() {
    std::error_code ignored;
    std::filesystem::remove_all(RootDir(), ignored);
    // Makes the emptied folder anew, so later writes find it.
    std::filesystem::create_directories(RootDir(), ignored);
}

bool CacheFile::IsDirExist(const std::string& dir) {
    std::error_code ignored;
    return std::filesystem::is_directory(PathOf(dir), ignored);
}

bool CacheFile::IsFileExist(const std::string& file) {
    return files::Exists(PathOf(file));
}

bool CacheFile::DeleteDir(const std::string& dir, bool recursive) {
    if (!IsDirExist(dir)) return false;
    std::error_code failure;
    if (recursive) {
        std::filesystem::remove_all(PathOf(dir), failure);
    } else {
        // Removes only an empty folder; one with content sets `failure` and gives false.
        std::filesystem::remove(PathOf(dir), failure);
    }
    return !failure;
}

bool CacheFile::DeleteFile(const std::string& file) {
    try {
        files::Remove(PathOf(file));
        return true;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace tallygrid
