#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/purchase/iap_product.h"

// How the shop's screens find their products and label them. A product may be missing, so each of these takes
// or gives a null one too.
namespace tallygrid::shop_products {

// By their "index".
std::vector<IAPProductPtr> OfType(ProductType type);
// The last in the product list of that type, and of that index if one is given.
IAPProductPtr Last(ProductType type, std::optional<int> index = {});

// For a buy button, which says so when there is nothing to buy.
std::string PriceText(const IAPProductPtr& product);
bool Holds(const IAPProductPtr& product, ItemTypeIAP kind);
// Empty for goods that the product does not hold.
std::string AmountText(const IAPProductPtr& product, ItemTypeIAP kind, const std::string& prefix = {});

}  // namespace tallygrid::shop_products
