#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace tallygrid::content {

// A line of a source file, counted from 1. Row 0 stands for the whole file.
struct Place {
    std::filesystem::path File;
    int Row = 0;
};

// Bad content. It reads "file:row: reason", as a compiler's message does, and fails the build.
class ContentError : public std::runtime_error {
public:
    ContentError(const Place& place, std::string_view reason);
};

}  // namespace tallygrid::content
