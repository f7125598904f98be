#pragma once

namespace tallygrid {

// What a cell holds. Only `Black` counts as filled.
enum class BlockType {
    Empty = 0,
    Black = 1,
    // Crossed by the player, by a hint, or in advance to ease the level.
    X = 2,
    // Crossed by the game because its line is finished.
    AutoX = 3,

    // The same four on a reducer cell. They occur only in a level's record.
    ReduceDiffX_Empty = 0x400,
    ReduceDiffX_Black = 0x401,
    ReduceDiffX_X = 0x402,
    ReduceDiffX_AutoX = 0x403,
};

constexpr bool IsCross(BlockType type) {
    return type == BlockType::X || type == BlockType::AutoX;
}

}  // namespace tallygrid
