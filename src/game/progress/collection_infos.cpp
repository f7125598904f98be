/*
 * Moves the player's state in each kind of collection to and from the save, under member names
 * that InitInfo and ToJson must share.
 */
#include "game/progress/collection_infos.h"

namespace tallygrid {

// The saved flag replaces the one from the constructor, even that of the first puzzle.
void PuzzleInfo::InitInfo(const SavedPart& json) {
    IsUnlock = json.Bool("IsUnlock");
}

JObject PuzzleInfo::ToJson() const {
    return {{"IsUnlock", IsUnlock}};
}

void ActivityPictureInfo::InitInfo(const SavedPart& json) {
    IsUnlock = json.Bool("IsUnlock");
    IsCompleted = json.Bool("IsCompleted");
    FinishLevelNum = json.Amount("FinishLevelNum");
    HasChip = json.Bool("HasChip");
}

// The index and the table data are left out, because the constructor takes them from the content
// row before InitInfo can run.
JObject ActivityPictureInfo::ToJson() const {
    return {{"IsUnlock", IsUnlock},
            {"IsCompleted", IsCompleted},
            {"FinishLevelNum", FinishLevelNum},
            {"HasChip", HasChip}};
}

void ActivityProInfo::InitInfo(const SavedPart& json) {
    IsUnlock = json.Bool("IsUnlock");
}

JObject ActivityProInfo::ToJson() const {
    return {{"IsUnlock", IsUnlock}};
}

void ActivityAdventureInfo::InitInfo(const SavedPart& json) {
    IsUnlock = json.Bool("IsUnlock");
    IsCompleted = json.Bool("IsCompleted");
    FinishLevelNum = json.Amount("FinishLevelNum");
}

JObject ActivityAdventureInfo::ToJson() const {
    return {{"IsUnlock", IsUnlock}, {"IsCompleted", IsCompleted}, {"FinishLevelNum", FinishLevelNum}};
}

}  // namespace tallygrid
