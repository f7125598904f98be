#pragma once

#include <string>

#include "content/tables/source_table.h"

namespace tallygrid::content {

// The asset "Data": the twelve tables that the game reads, with just the columns that it reads. The level
// tables must have been completed.
std::string DataJson(const Tables& tables);

}  // namespace tallygrid::content
