#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tallygrid {

// A file that cannot be read, written or understood. The message begins with its path.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, std::string_view problem);
};

// Whole files as strings of bytes. Every failure is a `FileError`. Writing makes the folders that are
// missing.
namespace files {

bool Exists(const std::filesystem::path& file);

std::string Read(const std::filesystem::path& file);

// Nothing when there is no such file. One that exists and cannot be read is still an error.
std::optional<std::string> ReadIfExists(const std::filesystem::path& file);

// Whatever happens meanwhile, the file afterwards holds either all of the old bytes or all of the new.
void Replace(const std::filesystem::path& file, std::string_view bytes);
// The same without waiting for the disk, which can take longer than a frame. A power cut may damage the file.
void ReplaceQuickly(const std::filesystem::path& file, std::string_view bytes);

void Append(const std::filesystem::path& file, std::string_view bytes);

// The first of "NAME.damaged-1", "NAME.damaged-2" ... beside `file` that does not exist yet: where a damaged
// file is kept, so that no copy is ever written over.
std::filesystem::path PlaceAside(const std::filesystem::path& file);
// Writes `bytes` to the next such place, and gives it.
std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view bytes);

// A file that does not exist is no error.
void Remove(const std::filesystem::path& file);

// The files directly in `folder`, sorted by name; none when there is no such folder.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

}  // namespace files
}  // namespace tallygrid
