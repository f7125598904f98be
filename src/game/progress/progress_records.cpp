/*
 * Holds the reading, writing and querying of the progress records, one map per kind, keyed by the
 * id of a content row. One list of the kinds drives both loading and saving, so they cannot drift
 * apart. Loading first makes a new record for each row and then lays the saved ones over them. The
 * queries gather the levels of a page or map and tell whether they are completed.
 */
#include "game/progress/progress_records.h"

#include <algorithm>

#include "engine/platform/log.h"

namespace tallygrid {
namespace {

// Each kind of record with its saved member and its table, in the order of the save.
void RecordMaps(auto& all, auto visit) {
    // A kind is loaded and saved only if it is listed here. The string is its key in the save, so
    // changing it would orphan the progress stored under the old one.
    visit("PuzzleInfo", all.PuzzleInfos, all.PuzzleDatas);
    visit("LevelInfo", all.LevelInfos, all.LevelDatas);
    visit("LevelPictureInfo", all.LevelPictureInfos, all.LevelPictureDatas);
    visit("LevelProInfo", all.LevelProInfos, all.LevelProDatas);
    visit("LevelAdventureInfo", all.LevelAdventureInfos, all.LevelAdventureDatas);
    visit("JigsawInfo", all.JigsawInfos, all.JigsawDatas);
    visit("ActivityPictureInfo", all.ActivityPictureInfos, all.ActivityPictureDatas);
    visit("ActivityProInfo", all.ActivityProInfos, all.ActivityProDatas);
    visit("ActivityAdventureInfo", all.ActivityAdventureInfos, all.ActivityAdventureDatas);
}

// A record that cannot be read stays as a new one.
template <class Record, class Row>
void ReadMap(const SavedPart& entries, OrderedMap<int, Record>& records, const OrderedMap<int, Row>& rows) {
    // Rows must be numbered from 1 without gaps, as the result of Find is used unchecked. Levels
    // added since the save was made get their new records here.
    for (int id = 1; id <= rows.Count(); ++id) records.Add(id, Record(*rows.Find(id)));
    for (const auto& [name, number] : entries.NumberedMembers()) {
        Record* record = number ? records.Find(*number) : nullptr;
        // An entry whose id is no number or has no row is skipped, and as only these records are
        // written, the next save no longer contains it.
        if (!record) continue;
        const std::optional<SavedPart> entry = entries.GetObject(name);
        if (!entry) continue;
        // Read into a separate record, which replaces the new one only when the whole read
        // succeeds, so a failure halfway leaves no mixture.
        Record read(*record->Data);
        if (entries.Guard(name, [&] { read.InitInfo(*entry); })) *record = std::move(read);
    }
}

template <class Row>
int FirstLevelOf(const OrderedMap<int, Row>& rows, int id, std::string_view what) {
    const Row* row = rows.Find(id);
    if (!row) throw std::invalid_argument(fmt::format("there is no {} {}", what, id));
    return row->LevelStartID;
}

// An id without a record is replaced by level 1, so the result still has `count` entries: ids 101
// to 104 with 104 missing give 101, 102, 103 and 1. It throws only when level 1 is missing as
// well.
std::vector<LevelInfo*> LevelRange(OrderedMap<int, LevelInfo>& levels, int first, int count) {
    std::vector<LevelInfo*> range;
    for (int id = first; id < first + count; ++id) {
        LevelInfo* level = levels.Find(levels.Contains(id) ? id : 1);
        if (!level) throw std::invalid_argument(fmt::format("there is no level {}", id));
        range.push_back(level);
    }
    return range;
}

bool AreAllCompleted(const std::vector<LevelInfo*>& levels) {
    return std::ranges::all_of(levels, &LevelInfo::isCompleted);
}

}  // namespace

void ProgressRecords::ReadRecords(const SavedPart& saved) {
    RecordMaps(*this, [&](std::string_view member, auto& records, const auto& rows) {
        ReadMap(saved.Object(member), records, rows);
    });
}

void ProgressRecords::WriteRecords(JObject& saved) const {
    RecordMaps(*this, [&](std::string_view member, const auto& records, const auto& /*rows*/) {
        if (records.IsEmpty()) return;
        JObject entries;
        for (const auto& [id, record] : records) {
            // Untouched records are left out, since loading makes them anew. A kind with nothing
            // worth saving is still written, as an empty object.
            if (record.IsWorthSaving()) entries.Set(id, record.ToJson());
        }
        saved.Add(member, entries);
    });
}

LevelInfo* ProgressRecords::GetLevelInfo(int level, LevelType type) {
    switch (type) {
        case LevelType::Normal: return GetLevelInfo(level);
        case LevelType::Picture: return GetActivityPictureLevelInfo(level);
        case LevelType::Challenge: return GetActivityProLevelInfo(level);
        case LevelType::Adventure: return GetActivityAdventureLevelInfo(level);
    }
    // Reached only by a value that is none of the enumerators.
    return nullptr;
}

std::vector<LevelInfo*> ProgressRecords::GetLevelInfoByPuzzleID(int puzzleID) {
    return LevelRange(LevelInfos, FirstLevelOf(PuzzleDatas, puzzleID, "puzzle"), MaxLevelNum);
}

std::vector<LevelInfo*> ProgressRecords::GetLevelInfoByActivityProID(int proID) {
    return LevelRange(LevelProInfos, FirstLevelOf(ActivityProDatas, proID, "challenge page"), MaxProLevelNum);
}

std::vector<LevelInfo*> ProgressRecords::GetLevelInfoByActivityAdventureID(int mapID) {
    const int first = FirstLevelOf(ActivityAdventureDatas, mapID, "adventure map");
    // Missing levels are logged before LevelRange puts level 1 in their place, after which the gap
    // could no longer be seen.
    for (int id = first; id < first + MaxAdventureLevelNum; ++id) {
        if (!LevelAdventureInfos.Contains(id))
            log::Error("关卡数据配置出错！！！ 活动挑战:{} 关卡:{}", mapID, id);
    }
    return LevelRange(LevelAdventureInfos, first, MaxAdventureLevelNum);
}

bool ProgressRecords::CheckPuzzleFinish(int puzzleID) {
    return AreAllCompleted(GetLevelInfoByPuzzleID(puzzleID));
}

bool ProgressRecords::CheckProFinish(int proID) {
    return AreAllCompleted(GetLevelInfoByActivityProID(proID));
}

int ProgressRecords::GetCompletedLevelNum() const {
    int count = 0;
    for (const auto* levels : {&LevelInfos, &LevelPictureInfos, &LevelProInfos, &LevelAdventureInfos}) {
        for (const auto& [id, level] : *levels) {
            if (level.isCompleted) ++count;
        }
    }
    return count;
}

bool ProgressRecords::IsExitCanTipsPiece(int jigsawID) const {
    const JigsawInfo* jigsaw = JigsawInfos.Find(jigsawID);
    // A jigsaw without pieces gives false, because all_of holds for an empty range; so does an
    // unknown jigsaw.
    return jigsaw && !std::ranges::all_of(jigsaw->PuzzlePieceInfos.Values(), &JigSawPieceInfo::IsCompleted);
}

// Returns the first match in the map's order. Pieces in the tray all have the current cell (0, 0),
// so asking for that cell with isCurrent finds one of them, not a piece on the board.
JigSawPieceInfo* ProgressRecords::GetJigSawPieceInfoFromXY(int jigsawID, bool isCurrent, int x, int y) {
    JigsawInfo* jigsaw = GetJigsawInfo(jigsawID);
    if (!jigsaw) return nullptr;
    for (auto& [number, piece] : jigsaw->PuzzlePieceInfos) {
        if ((isCurrent ? piece.PosCurrent : piece.PosCorrect) == JigsawPiecePos{x, y}) return &piece;
    }
    return nullptr;
}

void ProgressRecords::ClearActivityAdventureInfo() {
    // The records are moved aside, not destroyed. The check keeps a second call from replacing the
    // set-aside records with an empty map. WriteRecords then omits this kind, and the next load
    // starts it with new records.
    if (!ActivityAdventureInfos.IsEmpty()) _clearedAdventureInfos = std::exchange(ActivityAdventureInfos, {});
}

}  // namespace tallygrid
