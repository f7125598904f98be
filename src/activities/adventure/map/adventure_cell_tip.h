#pragma once

#include "screens/catalogue/level_tip.h"

namespace tallygrid {

// The tip of a level on an adventure map. The level costs nothing, but its chest needs a free slot: while all
// are taken, the button leads to the chests instead.
class AdventureCellTip : public LevelTip {
public:
    int& SelectedLevel() const override;

private:
    bool IsFree() const override { return true; }
    // All chest slots are taken, and the guide that leads to them is due.
    static bool IsShowGuideBoard();
    std::vector<std::string> UnchangingLines(const LevelInfo& level) const override;
    void StartGame(Payment payment) override;
};

}  // namespace tallygrid
