#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace tallygrid {

// The one font size of a board's clues: `textPercent` of a row strip's height, or less where the longest clue
// would not fit.
int ClueFontSize(const std::vector<std::string>& rowClues, const std::vector<std::string>& colClues,
                 Vec2 rowStrip, float colTextHeight, float textPercent);

}  // namespace tallygrid
