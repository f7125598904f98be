/*
 * Holds the tutorial's script as a table, built on first use and read by position, so its entries
 * must keep the order of GameGuideType.
 */
#include "puzzle/tutorial/game_guide_steps.h"

#include <array>

#include "framework/localization/l_string.h"

namespace tallygrid {

const GameGuideStep& GameGuideStep::Of(GameGuideType type) {
    // An entry without ShownRows shows all four rows. Together the steps list each of the 16 cells
    // once: 4 + 3 + 3 to fill, 5 to cross and 1 last fill. A cell listed twice would stall the
    // tutorial, because it takes one mark and does not report again.
    static const std::array<GameGuideStep, Count> steps{{
        {.TextKey = LString::UI_GAMEGUIDE_TEXT_1, .ShownRows = 1},
        {.TextKey = LString::UI_GAMEGUIDE_TEXT_2,
         .SlidesText = false,
         .ShownRows = 1,
         .FingerPlace = "FillChoice",
         .AwaitedMode = true},
        {.TextKey = LString::UI_GAMEGUIDE_TEXT_3,
         .ShownRows = 1,
         .FingerPlace = "Cell0",
         .Frame = "FillRow1",
         .Cells = {{0, 0}, {0, 1}, {0, 2}, {0, 3}}},
        {.TextKey = LString::UI_GAMEGUIDE_TEXT_4,
         .ShownRows = 2,
         .Frame = "FillRow2",
         .Cells = {{1, 0}, {1, 2}, {1, 3}}},
        {.TextKey = LString::UI_GAMEGUIDE_TEXT_5,
         .ShownRows = 3,
         .Frame = "FillRow3",
         .Cells = {{2, 0}, {2, 1}, {2, 3}}},
        {.TextKey = LString::UI_GAMEGUIDE_TEXT_6, .FingerPlace = "CrossChoice", .AwaitedMode = false},
        {.TextKey = LString::UI_GAMEGUIDE_TEXT_7,
         .Frame = "PaintX",
         .Cells = {{1, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 3}}},
        {.TextKey = LString::UI_GAMEGUIDE_TEXT_8, .FingerPlace = "FillChoice", .AwaitedMode = true},
        {.TextKey = LString::UI_GAMEGUIDE_TEXT_8,
         .SlidesText = false,
         .Frame = "PaintLastGird",
         .Cells = {{3, 2}}},
        {.TextKey = LString::UI_GAMEGUIDE_TEXT_9},
    }};
    return steps.at(static_cast<int>(type));
}

}  // namespace tallygrid
