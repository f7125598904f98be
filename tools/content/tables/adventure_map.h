#pragma once

#include <span>

#include "content/tables/source_table.h"

namespace tallygrid::content {

// Checks that the levels of one map form a tree with one rising main path, and gives each its "LevelNext".
void LinkAdventureMap(std::span<Row> levels);

}  // namespace tallygrid::content
