#pragma once

#include "game/progress/game_module.h"

namespace tallygrid {

// Makes `page` the current home page and does what entering it calls for, by tab or by swipe: its red point
// is cleared, and the season shows what is due. The delayed key guide runs on `runner`.
void ArriveOnPage(MenuType page, Component& runner);

}  // namespace tallygrid
