#pragma once

#include "engine/graphics/image.h"

namespace tallygrid {

// An image that can bring its picture in cell by cell: a wave runs over the grid, and each cell grows from
// its middle as the wave passes.
class PictureReveal : public Image {
public:
    // The way that the wave takes. The first two suit small grids, and the others large ones.
    enum class Mode { Diagonals, Spiral, Ripple, ClockHand };

    // Hides every cell, and reveals them all within `seconds`.
    void Play(int puzzleNum, Mode mode, float seconds);

    void Draw(Painter& painter) override;

private:
    // From 0 while the cell is hidden to 1 when it is whole.
    float GrowthAt(Vec2 place) const;

    // Cells a side.
    int PuzzleNum_ = 1;
    Mode PuzzleMode_ = Mode::Diagonals;
    float AnimRate_ = 1;
};

}  // namespace tallygrid
