#pragma once

#include <vector>

#include "content/files.h"
#include "content/levels/level.h"
#include "content/tables/source_table.h"

namespace tallygrid::content {

// Checks the tables, makes and checks the levels of all four kinds, and completes the level tables with the
// columns that follow from the levels.
std::vector<Level> MakeLevels(Tables& tables, const std::filesystem::path& drawingsFile);

// Writes "Data", "OfflineIAP", the texts under "LevelData/" and the atlas "Atlas/PuzzleLevel".
void BuildLevelsAndTables(const Folders& folders);

// Writes contact sheets of each level table. They are for the author; the game does not read them.
void WriteContactSheets(const Folders& folders);

}  // namespace tallygrid::content
