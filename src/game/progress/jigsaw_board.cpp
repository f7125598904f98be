/*
 * Converts between a cell's index, its column and row, and its place in the picture, and finds
 * neighbouring and border cells. Odd columns are long and even ones short, and the arithmetic
 * works on pairs of one long and one short column.
 */
#include "game/progress/jigsaw_board.h"

namespace tallygrid::jigsaw_board {
namespace {

constexpr int LongColumn = 10;
constexpr int ShortColumn = 9;
constexpr int ColumnPair = LongColumn + ShortColumn;

// The board is 17 hexagon radii wide, and columns stand one and a half apart.
constexpr float ColumnStep = 1.5f / 17;
constexpr float RowStep = 1.f / LongColumn;

bool IsShort(int column) {
    return column % 2 == 0;
}

}  // namespace

int RowCount(int column) {
    return IsShort(column) ? ShortColumn : LongColumn;
}

bool Contains(JigsawPiecePos cell) {
    return cell.x >= 1 && cell.x <= ColumnCount && cell.y >= 1 && cell.y <= RowCount(cell.x);
}

// Index 30 is one whole pair of 19 plus 11, which is past the long column's 10, so it gives column
// 4, row 2. IndexOf reverses this: 19 + 10 + 2 - 1 = 30.
JigsawPiecePos GetXYFromID(int index) {
    const int longColumn = index / ColumnPair * 2 + 1;
    const int inPair = index % ColumnPair;
    if (inPair < LongColumn) return {longColumn, inPair + 1};
    return {longColumn + 1, inPair - LongColumn + 1};
}

int IndexOf(JigsawPiecePos cell) {
    const int columnStart = (cell.x - 1) / 2 * ColumnPair + (IsShort(cell.x) ? LongColumn : 0);
    return columnStart + cell.y - 1;
}

Vec2 PositionRatio(JigsawPiecePos cell) {
    const float inset = IsShort(cell.x) ? RowStep / 2 : 0;
    return {static_cast<float>(cell.x - 1) * ColumnStep, static_cast<float>(cell.y - 1) * RowStep + inset};
}

Vec2 Position(JigsawPiecePos cell) {
    return PositionRatio(cell) * BoardSize + Margin;
}

std::vector<JigsawPiecePos> TouchingCells(JigsawPiecePos cell) {
    if (!Contains(cell)) return {};
    const auto [x, y] = cell;
    // The half-row inset shifts the side neighbours: (2, 3) touches rows 3 and 4 beside it, (3, 3)
    // touches rows 2 and 3.
    const int lower = IsShort(x) ? y : y - 1;
    std::vector<JigsawPiecePos> cells{{x, y - 1},         {x, y + 1},     {x - 1, lower},
                                      {x - 1, lower + 1}, {x + 1, lower}, {x + 1, lower + 1}};
    std::erase_if(cells, [](JigsawPiecePos touching) { return !Contains(touching); });
    return cells;
}

std::vector<JigsawPiecePos> EdgeCells() {
    std::vector<JigsawPiecePos> cells;
    for (const int x : {1, ColumnCount}) {
        for (int y = 1; y <= RowCount(x); ++y) cells.push_back({x, y});
    }
    // The outer columns are already complete, so starting at 2 avoids duplicates: 20 cells plus 9
    // times 2 make 38.
    for (int x = 2; x < ColumnCount; ++x) {
        cells.push_back({x, 1});
        cells.push_back({x, RowCount(x)});
    }
    return cells;
}

}  // namespace tallygrid::jigsaw_board
