#pragma once

#include "screens/catalogue/level_tip.h"

namespace tallygrid {

// The tip of a level in the catalogue. It adds the difficulty and the jigsaw piece, and lets the home screen
// offer the starter crosses before the level opens.
class PuzzleCellTip : public LevelTip {
public:
    int& SelectedLevel() const override;

private:
    std::vector<std::string> UnchangingLines(const LevelInfo& level) const override;
    std::vector<std::string> ChangingLines(const LevelInfo& level) const override;
    void StartGame(Payment payment) override;
};

}  // namespace tallygrid
