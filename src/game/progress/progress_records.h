#pragma once

#include <vector>

#include "game/progress/collection_infos.h"
#include "game/progress/content_tables.h"
#include "game/progress/jigsaw_info.h"
#include "game/progress/level_info.h"

namespace tallygrid {

// The player's record for each row of the content tables, as the progress module holds them. Screens change
// the records directly. A lookup gives null for an ID without a record, and a record lives as long as the
// module.
class ProgressRecords : public ContentTables {
public:
    PuzzleInfo* GetPuzzleInfo(int id) { return PuzzleInfos.Find(id); }
    LevelInfo* GetLevelInfo(int level) { return LevelInfos.Find(level); }
    LevelInfo* GetLevelInfo(int level, LevelType type);
    LevelInfo* GetActivityPictureLevelInfo(int level) { return LevelPictureInfos.Find(level); }
    LevelInfo* GetActivityProLevelInfo(int level) { return LevelProInfos.Find(level); }
    LevelInfo* GetActivityAdventureLevelInfo(int level) { return LevelAdventureInfos.Find(level); }
    JigsawInfo* GetJigsawInfo(int id) { return JigsawInfos.Find(id); }
    ActivityPictureInfo* GetActivityPictureInfo(int id) { return ActivityPictureInfos.Find(id); }
    ActivityProInfo* GetActivityProInfo(int id) { return ActivityProInfos.Find(id); }
    // Null for every map in the rest of the run that closed the season.
    ActivityAdventureInfo* GetActivityAdventureInfo(int id) { return ActivityAdventureInfos.Find(id); }
    std::vector<PuzzleInfo*> GetAllPuzzleInfo() { return PuzzleInfos.Values(); }

    // The levels of a puzzle, a challenge page or an adventure map, in order. Level 1 stands in for one that
    // the table lacks. An ID without a row throws std::invalid_argument.
    std::vector<LevelInfo*> GetLevelInfoByPuzzleID(int puzzleID);
    std::vector<LevelInfo*> GetLevelInfoByActivityProID(int proID);
    std::vector<LevelInfo*> GetLevelInfoByActivityAdventureID(int mapID);

    bool CheckPuzzleFinish(int puzzleID);
    bool CheckProFinish(int proID);
    // Over all four kinds of level.
    int GetCompletedLevelNum() const;

    static std::vector<JigsawPiecePos> GetEdgePiecePos() { return jigsaw_board::EdgeCells(); }
    // Whether the jigsaw has a piece that is not yet in its own cell.
    bool IsExitCanTipsPiece(int jigsawID) const;
    // The piece that lies on the cell (`isCurrent`) or that belongs there, or null.
    JigSawPieceInfo* GetJigSawPieceInfoFromXY(int jigsawID, bool isCurrent, int x, int y);

    // Forgets the adventure maps' records. They come back, locked, at the next start.
    void ClearActivityAdventureInfo();

    OrderedMap<int, PuzzleInfo> PuzzleInfos;
    OrderedMap<int, LevelInfo> LevelInfos;
    OrderedMap<int, LevelInfo> LevelPictureInfos;
    OrderedMap<int, LevelInfo> LevelProInfos;
    OrderedMap<int, LevelInfo> LevelAdventureInfos;
    OrderedMap<int, JigsawInfo> JigsawInfos;
    OrderedMap<int, ActivityPictureInfo> ActivityPictureInfos;
    OrderedMap<int, ActivityProInfo> ActivityProInfos;
    OrderedMap<int, ActivityAdventureInfo> ActivityAdventureInfos;

protected:
    // Makes a record for every row, and restores those that are saved. Throws `LoadError`.
    void ReadRecords(const SavedPart& saved);
    void WriteRecords(JObject& saved) const;

private:
    // Kept because the map pages may still point at them.
    OrderedMap<int, ActivityAdventureInfo> _clearedAdventureInfos;
};

}  // namespace tallygrid
