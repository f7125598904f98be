#pragma once

#include <array>

// What the game's code takes for granted about its content.
namespace tallygrid::content {

constexpr int LevelsPerPuzzle = 105;
constexpr int LevelsPerChallengePage = 30;
constexpr int LevelsPerMap = 14;
constexpr int HardestDifficulty = 5;

inline constexpr std::array BoardSides = {5, 8, 10, 12, 15, 20, 25, 30, 35};
// Below this a glyph is no longer recognisable, and a level is drawn by hand.
constexpr int SmallestGlyphSide = 10;
inline constexpr std::array LevelTableNames = {"Level", "Level_Picture", "Level_Pro", "Level_Adventure"};

// The levels that a new player is offered, in order. The first is the guided one.
inline constexpr std::array FirstLevels = {52, 42, 67, 26, 32, 6,  98, 80, 82, 35, 43,
                                           13, 21, 41, 57, 94, 19, 72, 47, 39, 83};

constexpr int CoinItem = 1;
constexpr int DiamondItem = 2;
constexpr int KeyItem = 3;

// An adventure level pays a chest of kind 1 to 4, or a key.
constexpr int ChestKinds = 4;
constexpr int KeyReward = 5;
// The key guide points at a chest that has more than this many seconds left to wait.
constexpr int KeyGuideWait = 1800;

}  // namespace tallygrid::content
