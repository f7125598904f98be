#pragma once

#include "console/gm_window.h"

namespace tallygrid {

// The console's window that wipes the save. Nothing more is saved until the game is started again.
class GMReset : public GMWindow {
public:
    GMReset() : GMWindow("重置") {}

private:
    void DrawContents() override;
    // Repeats the tip, which the console may hide.
    void DrawWithoutClient() override;

    std::string _outcome;
};

}  // namespace tallygrid
