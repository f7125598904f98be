#pragma once

#include <string>

#include "content/content_error.h"
#include "content/levels/grid.h"
#include "engine/graphics/bitmap.h"

namespace tallygrid::content {

// A level as the tool makes it from one row of a level table.
struct Level {
    Place At;
    int ID = 0;
    std::string Subject;
    // The subject's code point in the emoji font; 0 for a drawing of our own.
    char32_t Glyph = 0;
    Grid Answer;
    // The finished picture, one opaque pixel for each cell.
    Bitmap Picture;
    int Difficulty = 0;

    // The name of the level's text and sprite. It ends in a hash of the grid, so that a player's saved cells
    // never meet a changed picture.
    std::string Path() const;
};

// From 1 to 5, by the side and by the sweeps that the line solver needs.
int DifficultyOf(int side, int sweeps);

}  // namespace tallygrid::content
