/*
 * Answers what a player may see, play or be offered on one map, from the win flags and the links
 * between levels. Nothing is cached, so each answer follows the current progress.
 */
#include "activities/adventure/map/adventure_map.h"

#include "game/progress/content_tables.h"

namespace tallygrid {

int AdventureMap::GetAdventureLevelID(int levelId) {
    // With a maximum of N, level N stays N and N + 1 becomes 1. Zero would also give N, so None
    // must be sorted out before the call.
    const int remainder = levelId % ContentTables::MaxAdventureLevelNum;
    return remainder == 0 ? ContentTables::MaxAdventureLevelNum : remainder;
}

int AdventureMap::Before(int number) const {
    const std::vector<int>& before = Level(number).Data->LevelLast;
    return before.empty() ? None : before.front();
}

std::vector<int> AdventureMap::After(int number) const {
    std::vector<int> after;
    for (const int next : Level(number).Data->LevelNext) {
        if (next != None) after.push_back(GetAdventureLevelID(next));
    }
    return after;
}

bool AdventureMap::IsVisible(int number) const {
    return Before(number) == None || IsMain(number) || FollowsWonLevel(number);
}

bool AdventureMap::IsPlayable(int number) const {
    // The entry is never playable by this test, since None does not count as completed. IsOpen
    // covers it.
    return !IsCompleted(number) && IsCompleted(Before(number));
}

bool AdventureMap::IsOpen(int number) const {
    const bool isEntry = std::ranges::count(Level(number).Data->LevelLast, None) > 0;
    return !IsCompleted(number) && (isEntry || FollowsWonLevel(number));
}

int AdventureMap::GetDefaultSelectLevelID() const {
    // The lowest playable branch wins. Only without one does the second pass take the lowest main
    // level not yet won, without asking whether it is playable.
    for (int number = 1; number <= Count(); ++number) {
        if (!IsMain(number) && IsPlayable(number)) return number;
    }
    for (int number = 1; number <= Count(); ++number) {
        if (IsMain(number) && !IsCompleted(number)) return number;
    }
    return None;
}

bool AdventureMap::FollowsWonLevel(int number) const {
    return std::ranges::any_of(Level(number).Data->LevelLast, [this](int before) {
        return before != None && IsCompleted(GetAdventureLevelID(before));
    });
}

}  // namespace tallygrid
