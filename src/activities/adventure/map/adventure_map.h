#pragma once

#include <vector>

#include "game/progress/level_info.h"

namespace tallygrid {

// The levels of one adventure map, by their numbers on it from 1, and what their progress allows.
class AdventureMap {
public:
    // Stands for no level, as the one before the entry does.
    static constexpr int None = 0;

    AdventureMap() = default;
    explicit AdventureMap(std::vector<LevelInfo*> levels) : _levels(std::move(levels)) {}

    // The number on its map of a level of any map.
    static int GetAdventureLevelID(int levelId);

    int Count() const { return static_cast<int>(_levels.size()); }
    LevelInfo& Level(int number) const { return *_levels.at(number - 1); }
    // The level from which the path to this one leads.
    int Before(int number) const;
    std::vector<int> After(int number) const;

    bool IsMain(int number) const { return Level(number).Data->IsMain; }
    bool IsCompleted(int number) const { return number != None && Level(number).isCompleted; }
    // The main path shows from the start, and a branch once a level before it is won.
    bool IsVisible(int number) const;
    // Not yet won, with the level before it won.
    bool IsPlayable(int number) const;
    // Not yet won, and the entry or next to any level that is.
    bool IsOpen(int number) const;
    // The level to propose: an open branch before the main path. None once all are won.
    int GetDefaultSelectLevelID() const;

private:
    bool FollowsWonLevel(int number) const;

    std::vector<LevelInfo*> _levels;
};

}  // namespace tallygrid
