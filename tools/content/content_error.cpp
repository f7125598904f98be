/*
 * Builds the message of a content error, leaving out the row when the place stands for a whole
 * file.
 */
#include "content/content_error.h"

#include <fmt/format.h>

namespace tallygrid::content {

ContentError::ContentError(const Place& place, std::string_view reason)
    : std::runtime_error(place.Row > 0 ? fmt::format("{}:{}: {}", place.File.string(), place.Row, reason)
                                       : fmt::format("{}: {}", place.File.string(), reason)) {}

}  // namespace tallygrid::content
