#pragma once

#include <array>

namespace tallygrid {

// One of the sides that a board can have.
struct BoardSize {
    // Cells a side.
    int mapSize;
    // The side of the square groups of cells, between which the lines are thicker.
    int contentSize;
    // The clues' font size as a share of a row strip's height.
    float textPercent;
};

// In the order of the play screen's board templates.
inline constexpr std::array<BoardSize, 9> BoardSizes{{
    {5, 5, 0.35f},
    {8, 4, 0.44f},
    {10, 5, 0.5f},
    {12, 4, 0.52f},
    {15, 5, 0.55f},
    {20, 5, 0.58f},
    {25, 5, 0.62f},
    {30, 5, 0.66f},
    {35, 5, 0.7f},
}};

}  // namespace tallygrid
