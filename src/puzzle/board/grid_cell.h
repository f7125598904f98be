#pragma once

namespace tallygrid {

// A cell of a board, in play or in the tutorial. Rows count from the top and columns from the left, from 0.
class GridCell {
public:
    virtual int Row() const = 0;
    virtual int Column() const = 0;

protected:
    ~GridCell() = default;
};

}  // namespace tallygrid
