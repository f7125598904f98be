#pragma once

namespace tallygrid {

// Makes every component of the game known to the templates.
void RegisterComponents();

}  // namespace tallygrid
