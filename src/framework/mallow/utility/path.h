#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallygrid::mallow::Utility::Path {

// With "/" for every backslash.
std::string GetRegularPath(std::string_view path);

// The parts as one regular path, in which an absolute part replaces those before it. Nothing for no parts.
std::optional<std::string> GetCombinePath(const std::vector<std::string>& parts);
// The same as an address: a file address, unless it has a scheme already.
std::optional<std::string> GetRemotePath(const std::vector<std::string>& parts);

// "name.dat" and "name.0000abcd.dat".
std::string GetResourceNameWithSuffix(std::string_view resourceName);
std::string GetResourceNameWithCrc32AndSuffix(std::string_view resourceName, int hashCode);

// Removes every folder without files in or below it, from this one down. True when this one went.
bool RemoveEmptyDirectory(const std::filesystem::path& directoryName);

}  // namespace tallygrid::mallow::Utility::Path
