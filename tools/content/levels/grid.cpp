/*
 * Works on whole rows as sets of bits; a column has to be gathered from every row, one bit each.
 */
#include "content/levels/grid.h"

#include <algorithm>
#include <bit>

namespace tallygrid::content {

LineBits Grid::Column(int x) const {
    LineBits column = 0;
    for (int y = 0; y < Side(); ++y) column |= (_rows[y] >> x & 1) << y;
    return column;
}

int Grid::FilledCount() const {
    int count = 0;
    for (const LineBits row : _rows) count += std::popcount(row);
    return count;
}

bool Grid::IsWellFilled() const {
    constexpr int LeastPercent = 25;
    constexpr int MostPercent = 80;
    const int cells = Side() * Side();
    const int hundredfold = FilledCount() * 100;
    // Multiplied out so that no division rounds; both limits pass. A side of 10 allows 25 to 80
    // filled cells.
    return hundredfold >= LeastPercent * cells && hundredfold <= MostPercent * cells;
}

Grid Grid::Canonical() const {
    constexpr int QuarterTurns = 4;
    Grid least = *this;
    Grid turned = *this;
    for (int turn = 0; turn < QuarterTurns; ++turn) {
        // Columns taken as rows mirror the grid along its diagonal, and reversing those rows makes
        // that a quarter turn. Four rounds thus meet all eight images.
        Grid mirrored(Side());
        for (int x = 0; x < Side(); ++x) mirrored._rows[x] = turned.Column(x);
        turned = mirrored;
        std::ranges::reverse(turned._rows);
        least = std::min({least, mirrored, turned});
    }
    return least;
}

std::string Grid::Text() const {
    std::string text;
    for (int y = 0; y < Side(); ++y) {
        if (y > 0) text += 'o';
        for (int x = 0; x < Side(); ++x) text += Filled(x, y) ? 'T' : 'U';
    }
    return text;
}

}  // namespace tallygrid::content
