#include "engine/platform/folder_lock.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/log.h"

namespace tallygrid {
namespace {

constexpr const char* FileName = "Lock";

// Like every file of the game's in its folder, it is opened through no link, and something else in its place
// is put out of the way. It is never replaced once it is there: two games must lock one and the same file.
int OpenLockFile(const std::filesystem::path& file) {
    constexpr int Flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    constexpr mode_t OwnerOnly = 0600;
    int descriptor = open(file.c_str(), Flags, OwnerOnly);
    struct stat found {};
    if (descriptor >= 0 && fstat(descriptor, &found) == 0 && S_ISREG(found.st_mode)) return descriptor;
    if (descriptor < 0 && errno != ELOOP && errno != EISDIR) return -1;
    if (descriptor >= 0) close(descriptor);
    if (std::filesystem::is_symlink(file)) {
        files::Remove(file);
        log::Warning("{} was a link, and is replaced; what it led to is left as it was", file.string());
    } else {
        const std::filesystem::path place = files::PlaceAside(file);
        std::filesystem::rename(file, place);
        log::Error("{} was in the way, and is kept as {}", file.string(), place.string());
    }
    return open(file.c_str(), Flags, OwnerOnly);
}

}  // namespace

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : FileError(folder, "another game is running on this data folder; close it first") {}

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FileName;
    try {
        files::MakeFolder(folder);
        _descriptor = OpenLockFile(file);
        if (_descriptor < 0) throw FileError(file, std::generic_category().message(errno));
        if (flock(_descriptor, LOCK_EX | LOCK_NB) == 0) return;
        if (errno == EWOULDBLOCK) {
            close(std::exchange(_descriptor, -1));
            throw FolderInUse(folder);
        }
        const std::error_code failure(errno, std::generic_category());
        close(std::exchange(_descriptor, -1));
        throw FileError(file, failure.message());
    } catch (const FolderInUse&) {
        throw;
    } catch (const std::exception& failure) {
        log::Warning("No other game can be kept off the data folder, as it cannot be locked: {}",
                     failure.what());
    }
}

FolderLock::FolderLock(FolderLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    std::swap(_descriptor, other._descriptor);
    return *this;
}

// A process forked meanwhile shares the lock; it is given up here all the same.
FolderLock::~FolderLock() {
    if (_descriptor < 0) return;
    flock(_descriptor, LOCK_UN);
    close(_descriptor);
}

}  // namespace tallygrid
