#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

namespace tallygrid::content {

// The cells of one row or column, the first in the lowest bit.
using LineBits = std::uint64_t;

// The answer of a level: which cells of a square are filled.
class Grid {
public:
    Grid() = default;
    explicit Grid(int side) : _rows(side) {}

    int Side() const { return static_cast<int>(_rows.size()); }
    bool Filled(int x, int y) const { return (_rows[y] >> x & 1) != 0; }
    void Flip(int x, int y) { _rows[y] ^= LineBits{1} << x; }

    LineBits Row(int y) const { return _rows[y]; }
    LineBits Column(int x) const;
    int FilledCount() const;

    // Between a quarter and four fifths of the cells are filled.
    bool IsWellFilled() const;

    // The same grid for all its mirror images and turns, so that those compare equal.
    Grid Canonical() const;

    // The form that the game reads: "T" for a filled cell, "U" for an empty one, "o" between the rows.
    std::string Text() const;

    auto operator<=>(const Grid&) const = default;

private:
    std::vector<LineBits> _rows;
};

}  // namespace tallygrid::content
