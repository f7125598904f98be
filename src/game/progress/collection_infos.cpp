#include "game/progress/collection_infos.h"

namespace tallygrid {

void PuzzleInfo::InitInfo(const JObject& json) {
    IsUnlock = json["IsUnlock"].OptBool();
}

JObject PuzzleInfo::ToJson() const {
    return {{"IsUnlock", IsUnlock}};
}

void ActivityPictureInfo::InitInfo(const JObject& json) {
    IsUnlock = json["IsUnlock"].OptBool();
    IsCompleted = json["IsCompleted"].OptBool();
    FinishLevelNum = json["FinishLevelNum"].OptInt();
    HasChip = json["HasChip"].OptBool();
}

JObject ActivityPictureInfo::ToJson() const {
    return {{"IsUnlock", IsUnlock},
            {"IsCompleted", IsCompleted},
            {"FinishLevelNum", FinishLevelNum},
            {"HasChip", HasChip}};
}

void ActivityProInfo::InitInfo(const JObject& json) {
    IsUnlock = json["IsUnlock"].OptBool();
}

JObject ActivityProInfo::ToJson() const {
    return {{"IsUnlock", IsUnlock}};
}

void ActivityAdventureInfo::InitInfo(const JObject& json) {
    IsUnlock = json["IsUnlock"].OptBool();
    IsCompleted = json["IsCompleted"].OptBool();
    FinishLevelNum = json["FinishLevelNum"].OptInt();
}

JObject ActivityAdventureInfo::ToJson() const {
    return {{"IsUnlock", IsUnlock}, {"IsCompleted", IsCompleted}, {"FinishLevelNum", FinishLevelNum}};
}

}  // namespace tallygrid
