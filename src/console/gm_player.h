#pragma once

#include <string>

#include "console/gm_window.h"

namespace tallygrid {

// The console's window of shortcuts through the player's progress: coins, the three activities, whole puzzles
// and challenge pages, and adventure chests.
class GMPlayer : public GMWindow {
public:
    GMPlayer() : GMWindow("玩家") {}

private:
    void DrawContents() override;

    std::string _textCompletePuzzleID;
    std::string _textCompleteProID;
};

}  // namespace tallygrid
