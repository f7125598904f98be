#pragma once

#include "engine/scene/component.h"
#include "game/progress/level_info.h"

namespace tallygrid {

// The button of one level on a `LevelPage`, as far as the page and its tip need to know it.
class LevelTile : public Component {
public:
    // Only once the tile has been given a level.
    LevelInfo& Info() const { return *_info; }

    // Draws the level's state.
    virtual void UpdateCell() = 0;
    // The highlight of the tile whose tip is open.
    virtual void PlaySplash() = 0;
    virtual void StopSplash() = 0;

protected:
    LevelInfo* _info = nullptr;
};

}  // namespace tallygrid
