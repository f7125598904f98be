#pragma once

#include <span>

#include "content/levels/level.h"

namespace tallygrid::content {

// One picture for looking through many levels: each one's ID, its grid, and its finished picture beside it.
Bitmap ContactSheet(std::span<const Level> levels);

}  // namespace tallygrid::content
