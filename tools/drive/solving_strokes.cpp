/*
 * Finds the runs of cells in each row that the answer fills and that are not yet black. With
 * columns 1, 2 and 4 missing, a row gives the strokes 1 to 2 and 4 to 4.
 */
#include "drive/solving_strokes.h"

namespace tallygrid {

std::vector<std::pair<BLpoint, BLpoint>> SolvingStrokes(const GameData& puzzle) {
    std::vector<std::pair<BLpoint, BLpoint>> strokes;
    for (int row = 0; row < puzzle.Size(); ++row) {
        const auto isMissing = [&](int col) {
            // The bound is tested first, since the search for a run's end asks about the column
            // after the last.
            return col < puzzle.Size() && puzzle.Answer()[{row, col}] &&
                   puzzle.BlockTypes()[{row, col}] != BlockType::Black;
        };
        for (int col = 0; col < puzzle.Size(); ++col) {
            if (!isMissing(col)) continue;
            const int first = col;
            while (isMissing(col + 1)) ++col;
            strokes.emplace_back(BLpoint{row, first}, BLpoint{row, col});
        }
    }
    return strokes;
}

}  // namespace tallygrid
