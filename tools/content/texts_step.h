#pragma once

#include "content/files.h"

namespace tallygrid::content {

// Makes <language>/<Dictionary>.json from the files texts/<Dictionary>/<topic>.txt, in which every key is
// followed by its three texts:
//
//     UI_LEVELCELL_LOCK_TIP
//       en   Finish {0} to unlock
//       zh   完成“{0}”后解锁
//       zht  完成「{0}」後解鎖
//
// Double quotes around a text keep the blanks at its ends, and $$$ breaks the line. The game loads all
// dictionaries into one map, so a key may occur only once in all of them.
void BuildTexts(const Folders& folders);

}  // namespace tallygrid::content
