#pragma once

#include "framework/json/json.h"

namespace tallygrid {

// Content tables as regular as can be, so that a test can tell every figure by itself: two puzzles, one
// picture activity of four levels, two challenge pages, two adventure maps whose levels form a chain, four
// chest kinds, three items (200 coins, 50 diamonds, no keys) and two weekly tasks. Every level is 5 by 5 and
// of difficulty 1, costs 2 diamonds and pays 30 coins, and each level of a puzzle carries a piece.
JObject SmallTables();

}  // namespace tallygrid
