#include "framework/util/args.h"

#include <fmt/core.h>

namespace tallygrid {

void Args::RequireCount(int count) const {
    if (count != Count())
        throw ArgumentError(fmt::format("Expected {} arguments but got {}", count, Count()));
}

void Args::ThrowWrongType(int index, std::string_view wanted) const {
    throw ArgumentError(fmt::format("Argument {} is missing or is no {} ({} given)", index, wanted, Count()));
}

}  // namespace tallygrid
