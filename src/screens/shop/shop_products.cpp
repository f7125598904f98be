/*
 * Filters the purchase module's product list for the shop's screens and turns products into label
 * texts.
 */
#include "screens/shop/shop_products.h"

#include <algorithm>

#include "client/core/client.h"
#include "client/purchase/iap_module.h"
#include "framework/localization/localized_util.h"

namespace tallygrid::shop_products {

std::vector<IAPProductPtr> OfType(ProductType type) {
    // A list of its own, so erasing and sorting leave the module's untouched.
    std::vector<IAPProductPtr> products = Client::Ins->IAP->GetProductList();
    std::erase_if(products, [type](const IAPProductPtr& product) { return product->ShopType() != type; });
    // Stable, so products with the same index keep their order from the product list.
    std::ranges::stable_sort(products, {}, &IAPProduct::ShopIndex);
    return products;
}

IAPProductPtr Last(ProductType type, std::optional<int> index) {
    IAPProductPtr last;
    for (const IAPProductPtr& product : Client::Ins->IAP->GetProductList()) {
        // There is no early exit, so a later match replaces an earlier one. Without an index the
        // type alone decides; without a match the result stays null.
        if (product->ShopType() == type && (!index || product->ShopIndex() == index)) last = product;
    }
    return last;
}

std::string PriceText(const IAPProductPtr& product) {
    return product ? product->LocalPrice() : LocalizedUtil::T("Shop_Unavailable");
}

bool Holds(const IAPProductPtr& product, ItemTypeIAP kind) {
    // Tests for null before asking the amount. An amount of 0 counts as not held, so AmountText
    // gives an empty text and not "0".
    return product && product->AmountOf(kind) > 0;
}

std::string AmountText(const IAPProductPtr& product, ItemTypeIAP kind, const std::string& prefix) {
    return Holds(product, kind) ? prefix + std::to_string(product->AmountOf(kind)) : "";
}

}  // namespace tallygrid::shop_products
