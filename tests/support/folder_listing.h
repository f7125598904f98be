#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <gmock/gmock.h>

namespace tallygrid {

// What lies in `folder` and below it, by path within it: the bytes of a file, "/" for a folder, and "-> " and
// its target for a link, which is not followed.
std::map<std::string, std::string> ListingOf(const std::filesystem::path& folder);

// Whether `file` below `root` is a file of its own: no link, on the way to it or in its place, and no other
// name for its bytes.
testing::AssertionResult IsOwnFile(const std::filesystem::path& root, const std::filesystem::path& file);

}  // namespace tallygrid
