#pragma once

#include "content/tables/source_table.h"

namespace tallygrid::content {

// Throws a ContentError for the first row that the game could not use, or that disagrees with another table.
void CheckTables(const Tables& tables);

}  // namespace tallygrid::content
