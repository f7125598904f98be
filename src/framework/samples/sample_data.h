#pragma once

#include <string>
#include <string_view>
#include <vector>

// Samples of the ways in which plain data can be kept. The game uses none of them.
namespace tallygrid::samples {

struct BaseConfigData {
    int yourData = 10000;
};

struct DefineDataExample {
    static constexpr std::string_view Boost = "Audio/Boost";
    static constexpr std::string_view ButtonClick = "Audio/ButtonClick";
    static constexpr std::string_view LoadingDeparting = "Audio/LoadingDeparting";
};

// A whole level in one record: its grid's width, its picture, the clue texts of both directions and its
// cells.
struct LevelInfo {
    int _gameType = -1;
    int numX = 0;
    int levelSize = 0;
    int textureId = 0;
    std::vector<std::string> v_num_s;
    std::vector<std::string> h_num_s;
    std::vector<int> blocksData;
};

struct LevelAsset {
    std::vector<LevelInfo> LevelAssets;
};

}  // namespace tallygrid::samples
