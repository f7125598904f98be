#pragma once

#include <string>
#include <vector>

#include "game/progress/level_info.h"

// What a tip says about a level, each line as "Label: value".
namespace tallygrid::level_lines {

std::string Grid(const LevelInfo& level);
std::string Difficulty(const LevelInfo& level);
std::string Reward(const LevelInfo& level);
// `replayCoins` is the price of a level that has been won before, and may be 0.
std::string Consume(const LevelInfo& level, int replayCoins);

std::string Join(const std::vector<std::string>& lines);

}  // namespace tallygrid::level_lines
