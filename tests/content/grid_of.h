#pragma once

#include <string_view>

#include "content/levels/grid.h"
#include "content/source_lines.h"

namespace tallygrid::content {

// The grid of a level text such as "TUoUT".
inline Grid GridOf(std::string_view text) {
    const std::vector<std::string> rows = Split(text, 'o');
    Grid grid(static_cast<int>(rows.size()));
    for (int y = 0; y < grid.Side(); ++y) {
        for (int x = 0; x < grid.Side(); ++x) {
            if (rows[y].at(x) == 'T') grid.Flip(x, y);
        }
    }
    return grid;
}

}  // namespace tallygrid::content
