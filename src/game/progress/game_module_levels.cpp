/*
 * Suggests which level to play next, makes a chosen level the current one, and completes whole
 * puzzles or challenge pages. The suggestions only read the level records, while `InitLevel` sets
 * the current level that `IsGuidedLevelDue` and `GetJigsawPiece` later rely on. A start is marked
 * and saved before it is reported to the statistics.
 */
#include <algorithm>
#include <tuple>

#include "client/analytics/stat_event.h"
#include "client/core/client.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"

namespace tallygrid {
namespace {

constexpr int SuggestionWhenAllCompleted = 1;

// The lowest is suggested: the cheapest level that the stamina covers, else a started one, else any; among
// equals the easiest.
auto SuggestionRank(const LevelInfo& level, int stamina) {
    // The order of the names is the order of preference, as tuples compare from the left.
    enum Access { Affordable, Started, OutOfReach };
    const LevelData& row = *level.Data;
    // With 5 stamina, a level costing 3 at difficulty 4 beats one costing 4 at difficulty 1,
    // because cost is compared first. The ID settles what is still equal, so the same state gives
    // the same suggestion.
    if (row.Consume <= stamina) return std::tuple(Affordable, row.Consume, row.Difficulty, row.ID);
    // Cost is held at 0 here, so that among levels beyond the stamina only difficulty and ID
    // decide.
    return std::tuple(level.isResolving ? Started : OutOfReach, 0, row.Difficulty, row.ID);
}

// Takes the list by value: erasing shortens this copy, while the pointers still lead to the real
// records.
std::vector<LevelInfo*> OpenLevels(std::vector<LevelInfo*> levels) {
    std::erase_if(levels, [](const LevelInfo* level) { return level->isCompleted; });
    return levels;
}

void CompleteAll(const std::vector<LevelInfo*>& levels) {
    for (LevelInfo* level : levels) level->isCompleted = true;
}

const StatEvent& FirstStartEvent(LevelType type) {
    if (type == LevelType::Normal) return StatEvent::Level_Start;
    if (type == LevelType::Adventure) return StatEvent::ActivityAdventureLevel_Start;
    return StatEvent::ActivityLevel_Start;
}

const StatEvent* DifficultyStartEvent(int difficulty) {
    switch (difficulty) {
        case 1: return &StatEvent::Level_Start_soeasy;
        case 2: return &StatEvent::Level_Start_easy;
        case 3: return &StatEvent::Level_Start_medium;
        case 4: return &StatEvent::Level_Start_hard;
        case 5: return &StatEvent::Level_Start_veryhard;
        default: return nullptr;
    }
}

}  // namespace

int GameModule::GetRandomLevelCanPlayByPuzzleID(int puzzleID) {
    const auto isOpen = [this](int id) { return GetLevelInfo(id) && !GetLevelInfo(id)->isCompleted; };
    // While the last entry, 83, is open the search surely finds something, at the latest 83
    // itself, so its result can be dereferenced. With 52 and 42 completed it gives 67. In this
    // stage `puzzleID` plays no part.
    if (isOpen(LevelSelectList.back())) return *std::ranges::find_if(LevelSelectList, isOpen);

    const std::vector<LevelInfo*> open = OpenLevels(GetLevelInfoByPuzzleID(puzzleID));
    // `std::ranges::min` needs a list that is not empty.
    if (open.empty()) return SuggestionWhenAllCompleted;
    const int stamina = Client::Ins->Player->GetStamina();
    const auto rank = [stamina](const LevelInfo* level) { return SuggestionRank(*level, stamina); };
    return std::ranges::min(open, {}, rank)->LevelIndex;
}

// Takes the first open level in list order, without regard to stamina or difficulty.
int GameModule::GetRandomLevelCanPlayByProID(int proID) {
    const std::vector<LevelInfo*> open = OpenLevels(GetLevelInfoByActivityProID(proID));
    return open.empty() ? SuggestionWhenAllCompleted : open.front()->LevelIndex;
}

void GameModule::InitLevel(int level, LevelType levelType) {
    CurrentLevelType = levelType;
    LevelInfo* info = GetLevelInfo(level, levelType);
    CurrentLevelData = info ? info->Data : nullptr;
    if (!info) return;

    // Read before the mark below is set, or no start would count as the first. Resumed and
    // replayed levels skip this event but still report their difficulty.
    const bool isFirstStart = !info->isCompleted && !info->isResolving;
    info->isResolving = true;
    // The start is paid for: without the mark, the next run would charge for it again.
    Client::Ins->Save();

    if (isFirstStart) FirstStartEvent(levelType).Trigger("id", level);
    CheckPointLevelDifficulty(*info);
}

bool GameModule::IsGuidedLevelDue() const {
    // The type is checked because the tables number their levels separately, so another kind can
    // have a level 52 too.
    return GuideState <= 1 && CurrentLevelType == LevelType::Normal && CurrentLevelData &&
           CurrentLevelData->ID == GuideLevelIndex;
}

void GameModule::CheckPointLevelDifficulty(const LevelInfo& info) {
    const StatEvent* start = DifficultyStartEvent(info.Data->Difficulty);
    if (start) start->Trigger("id", info.LevelIndex);
}

void GameModule::CompleteAllLevelByPuzzleIndex(int puzzleID) {
    CompleteAll(GetLevelInfoByPuzzleID(puzzleID));
    // Null after the last puzzle, which leaves nothing to unlock. Otherwise the flag is set before
    // the events, so that listeners see the puzzle open.
    PuzzleInfo* next = GetPuzzleInfo(puzzleID + 1);
    if (!next) return;
    next->IsUnlock = true;
    EventOnUnlockPuzzle.Trigger(next->PuzzleIndex);
    EventOnRefreshPuzzle.Trigger();
}

void GameModule::CompleteAllLevelByProIndex(int proID) {
    CompleteAll(GetLevelInfoByActivityProID(proID));
    ActivityProInfo* next = GetActivityProInfo(proID + 1);
    if (!next) return;
    next->IsUnlock = true;
    EventOnRefreshPro.Trigger();
}

JigSawPieceInfo* GameModule::GetJigsawPiece() {
    // The lookup goes by ID alone and ignores `CurrentLevelType`, so the current level has to be a
    // normal one. A null at one step passes down the chain to the result, and only an earned piece
    // causes a save.
    const LevelInfo* level = CurrentLevelData ? GetLevelInfo(CurrentLevelData->ID) : nullptr;
    const PuzzleData* puzzle = level ? GetPuzzleData(level->PuzzleIndex) : nullptr;
    JigsawInfo* jigsaw = puzzle ? GetJigsawInfo(puzzle->JigsawID) : nullptr;
    JigSawPieceInfo* piece = jigsaw ? jigsaw->AddRandomPiece() : nullptr;
    if (piece) Client::Ins->Save();
    return piece;
}

}  // namespace tallygrid
