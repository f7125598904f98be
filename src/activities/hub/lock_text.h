#pragma once

#include <string>

namespace tallygrid {

// What the cover of a locked activity page says. The first page tells how many levels are still to be won
// before `levelsToUnlock` are complete, and any other points to the page before it.
std::string LockText(bool isFirstPage, int levelsToUnlock);

}  // namespace tallygrid
