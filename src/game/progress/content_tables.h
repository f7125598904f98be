#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "framework/util/ordered_map.h"
#include "game/progress/content_rows.h"

namespace tallygrid {

class JsonLiteDB;

// The game's puzzles, levels, jigsaws, activities and chest kinds, as the progress module holds them. The IDs
// of every table run from 1 without gaps. A lookup gives null for any other ID, and a row lives as long as
// the module.
class ContentTables {
public:
    // Levels in a puzzle, on a challenge page and on an adventure map.
    static constexpr int MaxLevelNum = 105;
    static constexpr int MaxProLevelNum = 30;
    static constexpr int MaxAdventureLevelNum = 14;

    // The level of the first-run tutorial.
    static constexpr int GuideLevelIndex = 52;
    // The levels that a new player is offered first.
    static constexpr std::array LevelSelectList{52, 42, 67, 26, 32, 6,  98, 80, 82, 35, 43,
                                                13, 21, 41, 57, 94, 19, 72, 47, 39, 83};
    static inline const std::map<int, std::string> DifficultyColor{
        {1, "blue"}, {2, "green"}, {3, "yellow"}, {4, "purple"}, {5, "red"}};

    // Throws `LoadError`.
    void InitJsonLiteDB(const JsonLiteDB& db);

    const PuzzleData* GetPuzzleData(int id) const { return PuzzleDatas.Find(id); }
    const LevelData* GetLevelData(int level) const { return LevelDatas.Find(level); }
    const LevelData* GetActivityPictureLevelData(int level) const { return LevelPictureDatas.Find(level); }
    const LevelData* GetActivityProLevelData(int level) const { return LevelProDatas.Find(level); }
    const LevelData* GetActivityAdventureLevelData(int level) const {
        return LevelAdventureDatas.Find(level);
    }
    const JigsawData* GetJigsawData(int id) const { return JigsawDatas.Find(id); }
    const ActivityPictureData* GetActivityPictureData(int id) const { return ActivityPictureDatas.Find(id); }
    const ActivityProData* GetActivityProData(int id) const { return ActivityProDatas.Find(id); }
    const ActivityAdventureData* GetActivityAdventureData(int id) const {
        return ActivityAdventureDatas.Find(id);
    }
    const AdventureBoxData* GetAdventureBoxData(int id) const { return AdventureBoxDatas.Find(id); }

    // In row order.
    std::vector<const PuzzleData*> GetAllPuzzleData() const;
    std::vector<const JigsawData*> GetAllJigsawData() const;
    std::vector<const ActivityPictureData*> GetAllActivityPictureData() const;
    std::vector<const ActivityProData*> GetAllActivityProData() const;
    std::vector<const ActivityAdventureData*> GetAllActivityAdventureData() const;
    std::vector<const AdventureBoxData*> GetAllAdventureBoxData() const;
    int GetActivityPictureCount() const { return ActivityPictureDatas.Count(); }

    OrderedMap<int, PuzzleData> PuzzleDatas;
    OrderedMap<int, LevelData> LevelDatas;
    OrderedMap<int, LevelData> LevelPictureDatas;
    OrderedMap<int, LevelData> LevelProDatas;
    OrderedMap<int, LevelData> LevelAdventureDatas;
    OrderedMap<int, JigsawData> JigsawDatas;
    OrderedMap<int, ActivityPictureData> ActivityPictureDatas;
    OrderedMap<int, ActivityProData> ActivityProDatas;
    OrderedMap<int, ActivityAdventureData> ActivityAdventureDatas;
    OrderedMap<int, AdventureBoxData> AdventureBoxDatas;
};

}  // namespace tallygrid
