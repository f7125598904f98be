/*
 * Keeps a square board's values in one vector, row after row. A cell's `x` is its row and `y` its
 * column, so on a side of 5 the cell {2, 3} is value 13.
 */
#pragma once

#include <vector>

#include "puzzle/model/board_line.h"

namespace tallygrid {

// One value for each cell of a board.
template <class T>
class SquareGrid {
public:
    // Has no cells, so it must be assigned a sized grid before it is indexed.
    SquareGrid() = default;
    explicit SquareGrid(int size) : _size(size), _values(size * size) {}

    int Size() const { return _size; }

    // `decltype(auto)` passes on the proxy that `std::vector<bool>` returns, where `T&` would not
    // compile.
    decltype(auto) operator[](BLpoint cell) { return _values[cell.x * _size + cell.y]; }
    decltype(auto) operator[](BLpoint cell) const { return _values[cell.x * _size + cell.y]; }

    std::vector<T> Along(BoardLine line) const {
        std::vector<T> values;
        for (int place = 0; place < _size; ++place) values.push_back((*this)[line.Cell(place)]);
        return values;
    }

    // Row by row.
    std::vector<BLpoint> Cells() const {
        std::vector<BLpoint> cells;
        for (int i = 0; i < _size * _size; ++i) cells.push_back({i / _size, i % _size});
        return cells;
    }

    bool operator==(const SquareGrid&) const = default;

private:
    int _size = 0;
    std::vector<T> _values;
};

}  // namespace tallygrid
