#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace tallygrid {

// A cell of the jigsaw board: the column and the row within it, both from 1. (0, 0) is off the board.
struct JigsawPiecePos {
    int x = 0;
    int y = 0;

    bool operator==(const JigsawPiecePos&) const = default;
};

// The board's 105 hexagons: 11 columns of alternately 10 and 9, the short ones set half a row in. A cell's
// index, 0 to 104, counts column by column; it is also the place of the cell's sprite in a jigsaw's atlas.
namespace jigsaw_board {

inline constexpr int ColumnCount = 11;
inline constexpr int CellCount = 105;

// In pixels of the square picture.
inline constexpr float PictureSize = 1024;
inline constexpr float Margin = 12;
inline constexpr float BoardSize = PictureSize - 2 * Margin;
inline constexpr Vec2 PieceSize{119, 100};

int RowCount(int column);
bool Contains(JigsawPiecePos cell);

JigsawPiecePos GetXYFromID(int index);
int IndexOf(JigsawPiecePos cell);

// The cell's bottom-left corner as a share of the board.
Vec2 PositionRatio(JigsawPiecePos cell);
// The same corner in pixels from the picture's bottom-left corner, y up.
Vec2 Position(JigsawPiecePos cell);

std::vector<JigsawPiecePos> TouchingCells(JigsawPiecePos cell);
// The first column, the last column, then both ends of each column between.
std::vector<JigsawPiecePos> EdgeCells();

}  // namespace jigsaw_board
}  // namespace tallygrid
