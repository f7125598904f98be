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
//
// Reading follows links. Writing never does below the data folder, which the player chose and which may
// itself be a link: what lies inside it is the game's own. A link in the place of a file or of a folder on
// the way is removed, which leaves what it leads to as it was, and is told as a warning; anything else in the
// way, such as a folder where a file goes, is kept aside as `PlaceAside` says, and is told as an error.
// Elsewhere a path is taken as it is given.
//
// Only a regular file is read, and nothing waits to open one. Below the data folder anything else in the
// place of a file that is read, such as a FIFO, is kept aside as `PlaceAside` says and told as an error, and
// the file is then missing.
namespace files {

bool Exists(const std::filesystem::path& file);

std::string Read(const std::filesystem::path& file);

// Nothing when there is no such file. One that exists and cannot be read is still an error.
std::optional<std::string> ReadIfExists(const std::filesystem::path& file);

// Whatever happens meanwhile, the file afterwards holds either all of the old bytes or all of the new.
void Replace(const std::filesystem::path& file, std::string_view bytes);
// The same without waiting for the disk, which can take longer than a frame. A power cut may damage the file.
void ReplaceQuickly(const std::filesystem::path& file, std::string_view bytes);

// Below the data folder, bytes that have another name too are copied into a file of its own first.
void Append(const std::filesystem::path& file, std::string_view bytes);

// The folder, made as a write into it would make it.
void MakeFolder(const std::filesystem::path& folder);

// The first of "NAME.damaged-1", "NAME.damaged-2" ... beside `file` that does not exist yet: where a damaged
// file is kept, so that no copy is ever written over.
std::filesystem::path PlaceAside(const std::filesystem::path& file);
// Writes `bytes` to the next such place, and gives it.
std::filesystem::path KeepAside(const std::filesystem::path& file, std::string_view bytes);

// A file that does not exist is no error, and neither is one below the data folder that lies beyond a link:
// it is not the game's. A link is removed, and not what it leads to.
void Remove(const std::filesystem::path& file);

// The files directly in `folder`, sorted by name; none when there is no such folder.
std::vector<std::filesystem::path> List(const std::filesystem::path& folder);

}  // namespace files
}  // namespace tallygrid
