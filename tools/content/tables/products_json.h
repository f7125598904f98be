#pragma once

#include <string>

#include "content/tables/source_table.h"

namespace tallygrid::content {

// The asset "OfflineIAP": the products as the game service would list them. Throws a ContentError unless each
// place in the shops has exactly one product.
std::string ProductsJson(const Table& products);

}  // namespace tallygrid::content
