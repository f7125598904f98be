#pragma once

#include <vector>

#include "puzzle/model/block_type.h"
#include "puzzle/model/board_line.h"

namespace tallygrid {

struct SingleBlockOperate {
    BLpoint blockPoint;
    BlockType oldType;
    BlockType newType;
};

// A line gained or lost its hint.
struct SingleTipOperate {
    BoardLine line;
    bool oldState;
    bool newState;
};

// One undo step: all that a stroke, a hint or a clean changed, in the order in which it happened.
struct GameOperate {
    std::vector<SingleBlockOperate> blockOperate;
    std::vector<SingleTipOperate> tipOperate;

    bool IsEmpty() const { return blockOperate.empty() && tipOperate.empty(); }
};

}  // namespace tallygrid
