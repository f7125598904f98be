#pragma once

#include "client/core/saved_part.h"
#include "framework/json/j_object.h"
#include "game/progress/content_rows.h"

// The player's state of each collection of levels: a puzzle, a picture, a challenge page, an adventure map.
namespace tallygrid {

struct PuzzleInfo {
    // Only the first puzzle starts unlocked.
    explicit PuzzleInfo(const PuzzleData& data) : PuzzleIndex(data.ID), Data(&data), IsUnlock(data.ID == 1) {}

    void InitInfo(const SavedPart& json);
    JObject ToJson() const;
    bool IsWorthSaving() const { return IsUnlock; }

    int PuzzleIndex;
    const PuzzleData* Data;
    bool IsUnlock;
};

struct ActivityPictureInfo {
    explicit ActivityPictureInfo(const ActivityPictureData& data)
        : ActivityPictureIndex(data.ID), Data(&data) {}

    void InitInfo(const SavedPart& json);
    JObject ToJson() const;
    bool IsWorthSaving() const { return IsUnlock; }

    int ActivityPictureIndex;
    const ActivityPictureData* Data;
    bool IsUnlock = false;
    bool IsCompleted = false;
    // The pieces placed. The next level is `LevelStartID` plus this.
    int FinishLevelNum = 0;
    // A won piece waits to be placed.
    bool HasChip = false;
};

struct ActivityProInfo {
    explicit ActivityProInfo(const ActivityProData& data) : ActivityProIndex(data.ID), Data(&data) {}

    void InitInfo(const SavedPart& json);
    JObject ToJson() const;
    bool IsWorthSaving() const { return IsUnlock; }

    int ActivityProIndex;
    const ActivityProData* Data;
    bool IsUnlock = false;
};

struct ActivityAdventureInfo {
    explicit ActivityAdventureInfo(const ActivityAdventureData& data)
        : ActivityAdventureIndex(data.ID), Data(&data) {}

    void InitInfo(const SavedPart& json);
    JObject ToJson() const;
    bool IsWorthSaving() const { return IsUnlock; }

    int ActivityAdventureIndex;
    const ActivityAdventureData* Data;
    bool IsUnlock = false;
    bool IsCompleted = false;
    int FinishLevelNum = 0;
};

}  // namespace tallygrid
