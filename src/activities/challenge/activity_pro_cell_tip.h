#pragma once

#include "screens/catalogue/level_tip.h"

namespace tallygrid {

// The tip of a level on a challenge page.
class ActivityProCellTip : public LevelTip {
public:
    int& SelectedLevel() const override;

private:
    std::vector<std::string> InfoLines(const LevelInfo& level) const override;
    void StartGame(Payment payment) override;
};

}  // namespace tallygrid
