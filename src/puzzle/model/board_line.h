#pragma once

#include <vector>

namespace tallygrid {

// A cell, counted from 0 at the top left: `x` is its row and `y` its column.
struct BLpoint {
    int x = 0;
    int y = 0;

    bool operator==(const BLpoint&) const = default;
};

// A row or a column. Every rule holds for both, so each is written once, for a line.
struct BoardLine {
    bool isRow = true;
    int index = 0;

    static BoardLine Row(int index) { return {true, index}; }
    static BoardLine Col(int index) { return {false, index}; }
    // The rows from the top, then the columns from the left.
    static std::vector<BoardLine> All(int size) {
        std::vector<BoardLine> lines;
        for (int i = 0; i < size; ++i) lines.push_back(Row(i));
        for (int i = 0; i < size; ++i) lines.push_back(Col(i));
        return lines;
    }

    // The cell at `place` along the line, and the line that crosses it there.
    BLpoint Cell(int place) const { return isRow ? BLpoint{index, place} : BLpoint{place, index}; }
    BoardLine Crossing(int place) const { return {!isRow, place}; }
};

// How a line's clue strip is drawn.
enum class LineFinishState { NotFinish, Finish, TipFinish };

}  // namespace tallygrid
