#pragma once

#include "screens/catalogue/level_tip.h"

namespace tallygrid {

// The tip of a level on a challenge page.
class ActivityProCellTip : public LevelTip {
public:
    int& SelectedLevel() const override;

private:
    std::vector<std::string> UnchangingLines(const LevelInfo& level) const override;
    std::vector<std::string> ChangingLines(const LevelInfo& level) const override;
    void StartGame(Payment payment) override;
};

}  // namespace tallygrid
