#include "engine/platform/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/device.h"
#include "engine/platform/log.h"

namespace tallygrid {

FileError::FileError(const std::filesystem::path& file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file.string(), problem)) {}

namespace files {
namespace {

constexpr mode_t OwnerOnly = 0600;
// The mask of the process decides, as for any folder.
constexpr mode_t AnyFolder = 0777;
constexpr std::size_t ReadStep = 64 * 1024;
// Should something keep taking the place of a folder on the way as soon as it is cleared, the write gives up.
constexpr int Attempts = 3;

[[noreturn]] void ThrowLastError(const std::filesystem::path& file) {
    throw FileError(file, std::generic_category().message(errno));
}

class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }
    Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }

    int Get() const { return _descriptor; }
    explicit operator bool() const { return _descriptor >= 0; }

private:
    int _descriptor = -1;
};

class OpenFile {
public:
    OpenFile(const std::filesystem::path& file, int flags) : OpenFile(AT_FDCWD, file.c_str(), file, flags) {}
    // The file `name` in the open folder `folder`, which is shown as `file`.
    OpenFile(int folder, const char* name, const std::filesystem::path& file, int flags)
        : _file(file), _descriptor(openat(folder, name, flags | O_CLOEXEC, OwnerOnly)) {
        if (!_descriptor) ThrowLastError(_file);
    }

    std::string ReadAll() {
        std::string bytes;
        std::array<char, ReadStep> buffer;
        while (const ssize_t count = read(_descriptor.Get(), buffer.data(), buffer.size())) {
            bytes.append(buffer.data(), Transferred(count));
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty())
            bytes.remove_prefix(Transferred(write(_descriptor.Get(), bytes.data(), bytes.size())));
    }

    void Sync() {
        if (fsync(_descriptor.Get()) != 0) ThrowLastError(_file);
    }

    bool IsRegular() const {
        struct stat found {};
        if (fstat(_descriptor.Get(), &found) != 0) ThrowLastError(_file);
        return S_ISREG(found.st_mode);
    }

private:
    std::size_t Transferred(ssize_t result) const {
        if (result < 0 && errno != EINTR) ThrowLastError(_file);
        return std::max<ssize_t>(result, 0);
    }

    std::filesystem::path _file;
    Descriptor _descriptor;
};

// The path of `place` below the data folder, empty for the folder itself; nothing when it lies elsewhere.
std::optional<std::filesystem::path> BelowDataFolder(const std::filesystem::path& place) {
    std::filesystem::path root = device::DataFolder().lexically_normal();
    if (!root.has_filename()) root = root.parent_path();
    const std::filesystem::path inside = place.lexically_normal().lexically_relative(root);
    if (inside.empty() || *inside.begin() == "..") return std::nullopt;
    return inside == "." ? std::filesystem::path() : inside;
}

// What lies under `name` in `folder`, without following a link; a mode of 0 when nothing does.
struct stat Look(int folder, const char* name, const std::filesystem::path& shown) {
    struct stat found {};
    if (fstatat(folder, name, &found, AT_SYMLINK_NOFOLLOW) == 0) return found;
    if (errno != ENOENT) ThrowLastError(shown);
    found.st_mode = 0;
    return found;
}

// Moves `name` in `folder` to the first free place of `PlaceAside`, and gives it. Never over another copy.
std::filesystem::path SetAside(int folder, const std::string& name, const std::filesystem::path& shown) {
    for (int number = 1;; ++number) {
        const std::string aside = name + ".damaged-" + std::to_string(number);
        if (renameat2(folder, name.c_str(), folder, aside.c_str(), RENAME_NOREPLACE) == 0)
            return shown.parent_path() / aside;
        if (errno != EEXIST) ThrowLastError(shown);
    }
}

void TellOfLink(const std::filesystem::path& shown) {
    log::Warning("{} was a link, and is replaced; what it led to is left as it was", shown.string());
}

// In the data folder, whatever is in the place of one of the game's files or folders is the game's own, and
// is put out of the way rather than written through: a link is removed, which leaves what it leads to as it
// was, and anything else is kept aside.
void ClearWay(int folder, const std::string& name, const std::filesystem::path& shown) {
    const struct stat found = Look(folder, name.c_str(), shown);
    if (S_ISLNK(found.st_mode)) {
        if (unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT) ThrowLastError(shown);
        TellOfLink(shown);
    } else if (found.st_mode != 0) {
        const std::filesystem::path place = SetAside(folder, name, shown);
        log::Error("{} was in the way, and is kept as {}", shown.string(), place.string());
    }
}

// A folder held open, so that what is then done by name in it happens there and nowhere else.
struct Folder {
    Descriptor Open;
    // Whether it lies in the data folder.
    bool IsOwn = false;
};

// Below the data folder every folder on the way is a real one, made where it is missing, and nothing is
// followed. Elsewhere the path is taken as it is given. Without `make`, an empty descriptor stands for a
// folder that is missing, or that the game does not have.
Folder OpenFolder(const std::filesystem::path& folder, bool make) {
    const std::optional<std::filesystem::path> inside = BelowDataFolder(folder);
    std::filesystem::path start = inside ? device::DataFolder() : folder;
    if (start.empty()) start = ".";
    std::error_code failure;
    if (make) std::filesystem::create_directories(start, failure);
    if (failure) throw FileError(start, failure.message());

    Folder reached{Descriptor(open(start.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)), inside.has_value()};
    if (!reached.Open && (make || errno != ENOENT)) ThrowLastError(start);
    std::filesystem::path shown = start;
    for (const std::filesystem::path& step : inside.value_or("")) {
        if (!reached.Open) break;
        if (step.empty()) continue;
        shown /= step;
        const std::string name = step.string();
        for (int attempt = 0;; ++attempt) {
            const int next =
                openat(reached.Open.Get(), name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (next >= 0) {
                reached.Open = Descriptor(next);
                break;
            }
            const bool isMissing = errno == ENOENT;
            if (!isMissing && errno != ELOOP && errno != ENOTDIR) ThrowLastError(shown);
            if (!make) {
                reached.Open = {};
                break;
            }
            if (attempt == Attempts)
                throw FileError(shown, "something else keeps taking the place of the folder");
            if (!isMissing) {
                ClearWay(reached.Open.Get(), name, shown);
            } else if (mkdirat(reached.Open.Get(), name.c_str(), AnyFolder) != 0 && errno != EEXIST) {
                ThrowLastError(shown);
            }
        }
    }
    return reached;
}

void ReplaceWithDraft(const std::filesystem::path& file, std::string_view bytes, bool waitForDisk) {
    const Folder folder = OpenFolder(file.parent_path(), true);
    const int at = folder.Open.Get();
    const std::string name = file.filename();
    // The name is always the same, so that what a killed run left behind is used up by the next write. The
    // draft is made anew, and so never leads elsewhere.
    const std::string draft = name + ".partial";
    const std::filesystem::path shownDraft = file.string() + ".partial";
    if (folder.IsOwn && !S_ISREG(Look(at, draft.c_str(), shownDraft).st_mode)) {
        ClearWay(at, draft, shownDraft);
    } else if (unlinkat(at, draft.c_str(), 0) != 0 && errno != ENOENT) {
        ThrowLastError(shownDraft);
    }
    try {
        OpenFile written(at, draft.c_str(), shownDraft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        written.WriteAll(bytes);
        if (waitForDisk) written.Sync();
        // The rename replaces a file or a link by itself.
        if (folder.IsOwn) {
            const struct stat old = Look(at, name.c_str(), file);
            if (S_ISLNK(old.st_mode)) {
                TellOfLink(file);
            } else if (!S_ISREG(old.st_mode)) {
                ClearWay(at, name, file);
            }
        }
        if (renameat(at, draft.c_str(), at, name.c_str()) != 0) ThrowLastError(file);
    } catch (const FileError&) {
        unlinkat(at, draft.c_str(), 0);
        throw;
    }
}

// Opened without waiting, so that a FIFO or a device in the place of a file cannot hold the game up, and read
// only when it is a regular file. Below the data folder anything else is kept aside, as a write would keep
// it, and is then missing; elsewhere it is an error.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& file) {
    // A socket cannot be opened at all. One that is missing is an error of the opening.
    struct stat found {};
    if (stat(file.c_str(), &found) != 0 || S_ISREG(found.st_mode)) {
        OpenFile opened(file, O_RDONLY | O_NONBLOCK | O_NOCTTY);
        if (opened.IsRegular()) return opened.ReadAll();
    }
    const Folder folder = OpenFolder(file.parent_path(), false);
    if (!folder.IsOwn || !folder.Open) throw FileError(file, "is not a file");
    const std::filesystem::path place = SetAside(folder.Open.Get(), file.filename(), file);
    log::Error("{} was not a file, and is kept as {}", file.string(), place.string());
    return std::nullopt;
}

}  // namespace

bool Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

std::string Read(const std::filesystem::path& file) {
    std::optional<std::string> bytes = ReadRegularFile(file);
    if (!bytes) throw FileError(file, "was not a file");
    return std::move(*bytes);
}

std::optional<std::string> ReadIfExists(const std::filesystem::path& file) {
    std::error_code ignored;
    if (std::filesystem::status(file, ignored).type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    return ReadRegularFile(file);
}

void Replace(const std::filesystem::path& file, std::string_view bytes) {
    ReplaceWithDraft(file, bytes, true);
}

void ReplaceQuickly(const std::filesystem::path& file, std::string_view bytes) {
    ReplaceWithDraft(file, bytes, false);
}

void Append(const std::filesystem::path& file, std::string_view bytes) {
    const Folder folder = OpenFolder(file.parent_path(), true);
    const int at = folder.Open.Get();
    const std::string name = file.filename();
    if (folder.IsOwn) {
        const struct stat old = Look(at, name.c_str(), file);
        // Bytes that have another name too are not the game's alone: it goes on in a copy of its own.
        if (S_ISREG(old.st_mode) && old.st_nlink > 1) return Replace(file, Read(file) + std::string(bytes));
        if (!S_ISREG(old.st_mode)) ClearWay(at, name, file);
    }
    OpenFile(at, name.c_str(), file, O_WRONLY | O_CREAT | O_APPEND | (folder.IsOwn ? O_NOFOLLOW : 0))
        .WriteAll(bytes);
}

void MakeFolder(const std::filesystem::path& folder) {
    OpenFolder(folder, true);
}

std::filesystem::path PlaceAside(const std::filesystem::path& file) {
    std::error_code ignored;
    for (int number = 1;; ++number) {
        std::filesystem::path place = file;
        place += ".damaged-" + std::to_string(number);
        if (!std::filesystem::exists(std::filesystem::symlink_status(place, ignored))) return place;
    }
}

std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view bytes) {
    std::filesystem::path place = PlaceAside(file);
    Replace(place, bytes);
    return place;
}

void Remove(const std::filesystem::path& file) {
    const Folder folder = OpenFolder(file.parent_path(), false);
    if (!folder.Open) return;
    if (unlinkat(folder.Open.Get(), file.filename().c_str(), 0) != 0 && errno != ENOENT) ThrowLastError(file);
}

std::vector<std::filesystem::path> List(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failure)) {
        if (Exists(entry.path())) found.push_back(entry.path());
    }
    if (failure && failure != std::errc::no_such_file_or_directory)
        throw FileError(folder, failure.message());
    std::ranges::sort(found);
    return found;
}

}  // namespace files
}  // namespace tallygrid
