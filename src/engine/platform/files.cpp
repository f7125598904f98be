#include "engine/platform/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace tallygrid {

FileError::FileError(const std::filesystem::path& file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file.string(), problem)) {}

namespace files {
namespace {

constexpr mode_t OwnerOnly = 0600;
constexpr std::size_t ReadStep = 64 * 1024;

[[noreturn]] void ThrowLastError(const std::filesystem::path& file) {
    throw FileError(file, std::generic_category().message(errno));
}

class OpenFile {
public:
    OpenFile(const std::filesystem::path& file, int flags)
        : _file(file), _descriptor(open(file.c_str(), flags | O_CLOEXEC, OwnerOnly)) {
        if (_descriptor < 0) ThrowLastError(_file);
    }
    ~OpenFile() { close(_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    std::string ReadAll() {
        std::string bytes;
        std::array<char, ReadStep> buffer;
        while (const ssize_t count = read(_descriptor, buffer.data(), buffer.size())) {
            bytes.append(buffer.data(), Transferred(count));
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) {
        while (!bytes.empty())
            bytes.remove_prefix(Transferred(write(_descriptor, bytes.data(), bytes.size())));
    }

    void Sync() {
        if (fsync(_descriptor) != 0) ThrowLastError(_file);
    }

private:
    std::size_t Transferred(ssize_t result) const {
        if (result < 0 && errno != EINTR) ThrowLastError(_file);
        return std::max<ssize_t>(result, 0);
    }

    std::filesystem::path _file;
    int _descriptor;
};

void MakeFolderFor(const std::filesystem::path& file) {
    if (!file.has_parent_path()) return;
    std::error_code failure;
    std::filesystem::create_directories(file.parent_path(), failure);
    if (failure) throw FileError(file, failure.message());
}

void ReplaceWithDraft(const std::filesystem::path& file, std::string_view bytes, bool waitForDisk) {
    MakeFolderFor(file);
    // The name is always the same, so that what a killed run left behind is used up by the next write.
    const std::string temporary = file.string() + ".partial";
    try {
        OpenFile draft(temporary, O_WRONLY | O_CREAT | O_TRUNC);
        draft.WriteAll(bytes);
        if (waitForDisk) draft.Sync();
        if (std::rename(temporary.c_str(), file.c_str()) != 0) ThrowLastError(file);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
}

}  // namespace

bool Exists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

std::string Read(const std::filesystem::path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

std::optional<std::string> ReadIfExists(const std::filesystem::path& file) {
    std::error_code ignored;
    if (std::filesystem::status(file, ignored).type() == std::filesystem::file_type::not_found)
        return std::nullopt;
    return Read(file);
}

void Replace(const std::filesystem::path& file, std::string_view bytes) {
    ReplaceWithDraft(file, bytes, true);
}

void ReplaceQuickly(const std::filesystem::path& file, std::string_view bytes) {
    ReplaceWithDraft(file, bytes, false);
}

void Append(const std::filesystem::path& file, std::string_view bytes) {
    MakeFolderFor(file);
    OpenFile(file, O_WRONLY | O_CREAT | O_APPEND).WriteAll(bytes);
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
    if (unlink(file.c_str()) != 0 && errno != ENOENT) ThrowLastError(file);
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
