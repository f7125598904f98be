#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/content_error.h"

namespace tallygrid::content {

// A line of a source file that knows where it stands, so that an error can point at it.
struct SourceLine {
    Place At;
    std::string Text;

    // The line cut at runs of blanks.
    std::vector<std::string> Words() const;
};

// The lines of a file, trimmed, without the empty ones and the comments (lines that start with "# ").
std::vector<SourceLine> ReadLines(const std::filesystem::path& file);

// Cuts at every separator and trims the parts; empty parts are kept.
std::vector<std::string> Split(std::string_view text, char separator);

// Throws a ContentError for `place` unless all of `text` is a whole number.
int ParseInt(std::string_view text, const Place& place, int base = 10);

}  // namespace tallygrid::content
