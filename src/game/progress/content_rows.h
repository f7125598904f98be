#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

// The rows of the content tables. They are read once, at start-up, with titles in the language of that
// moment.
namespace tallygrid {

class TableRow;

enum class LevelType { Normal, Picture, Challenge, Adventure };

// What winning an adventure level brings: the chest of that ID, or a key.
enum class AdventureRewardType { Small = 1, Medium, Large, Super, Key };

// 105 consecutive normal levels whose wins build one jigsaw.
struct PuzzleData {
    static PuzzleData Read(const TableRow& row);

    // The share of a level's empty cells that is crossed in advance; 0 for a difficulty outside 1 to 5.
    float StuffProportion(int difficulty) const;

    int ID = 0;
    std::string Title;
    int LevelStartID = 0;
    int JigsawID = 0;
    float Difficulty1_StuffProportion = 0;
    float Difficulty2_StuffProportion = 0;
    float Difficulty3_StuffProportion = 0;
    float Difficulty4_StuffProportion = 0;
    float Difficulty5_StuffProportion = 0;
};

// A level of any of the four kinds.
struct LevelData {
    static LevelData Read(const TableRow& row);

    int ID = 0;
    int Size = 0;
    // 1 (easiest) to 5.
    int Difficulty = 0;
    // The `ItemType` that the first win pays, as a number.
    int RewardID = 0;
    int RewardAmount = 0;
    // The stamina that the first start costs.
    int Consume = 0;
    // Names the grid under "LevelData/" and the finished picture's sprite.
    std::string Path;
    // 1 when the first win earns a jigsaw piece.
    int Piece = 0;
    // The place on an activity's picture or on an adventure map.
    Vec2 Pos{0};
    // The levels before and after this one on its adventure map, numbered 1 to 14. A 0 stands for none.
    std::vector<int> LevelLast;
    std::vector<int> LevelNext;
    bool IsMain = false;
    AdventureRewardType AdventureReward{};
    // Takes the place of `AdventureReward` once adverts are removed.
    AdventureRewardType AdventureReward_IAP{};
};

struct JigsawData {
    static JigsawData Read(const TableRow& row);

    int ID = 0;
    std::string Title;
};

// A picture of the picture activity, with one level for each of its pieces.
struct ActivityPictureData {
    static ActivityPictureData Read(const TableRow& row);

    int ID = 0;
    std::string Title;
    int LevelStartID = 0;
    int LevelAmount = 0;
};

// A page of 30 challenge levels.
struct ActivityProData {
    static ActivityProData Read(const TableRow& row);

    int ID = 0;
    int LevelStartID = 0;
};

// An adventure map of 14 levels.
struct ActivityAdventureData {
    static ActivityAdventureData Read(const TableRow& row);

    int ID = 0;
    std::string Title;
    int LevelStartID = 0;
};

// A kind of adventure chest. Entry i of each list belongs to reward tier i; a list may be empty.
struct AdventureBoxData {
    static AdventureBoxData Read(const TableRow& row);

    int ID = 0;
    // Seconds until a new chest opens.
    int Time = 0;
    std::vector<int> Gold_RandomList;
    std::vector<int> Diamond_RandomList;
    // Percentages, without and with a key.
    std::vector<float> RateList;
    std::vector<float> RateList_Key;
};

}  // namespace tallygrid
