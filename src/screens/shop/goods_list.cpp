/*
 * Shows or hides a line each for diamonds, coins and the removal of ads, and writes the two
 * amounts. The shop_products helpers accept a null product, so no check is needed here.
 */
#include "screens/shop/goods_list.h"

#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "screens/shop/shop_products.h"

namespace tallygrid {

void GoodsList::ShowGoodsOf(const IAPProductPtr& product) {
    _diamondLine->SetActive(shop_products::Holds(product, ItemTypeIAP::Diamond));
    _coinLine->SetActive(shop_products::Holds(product, ItemTypeIAP::Coin));
    _noAdsLine->SetActive(shop_products::Holds(product, ItemTypeIAP::RemoveADS));
    // An amount of 500 reads "+500". For goods that the pack lacks the text becomes empty, so
    // nothing stays from a product shown before.
    _diamonds->SetText(shop_products::AmountText(product, ItemTypeIAP::Diamond, "+"));
    _coins->SetText(shop_products::AmountText(product, ItemTypeIAP::Coin, "+"));
}

void GoodsList::Bind(Binder& bind) {
    bind.Field("DiamondLine", _diamondLine);
    bind.Field("CoinLine", _coinLine);
    bind.Field("NoAdsLine", _noAdsLine);
    bind.Field("TxtDiamonds", _diamonds);
    bind.Field("TxtCoins", _coins);
}

}  // namespace tallygrid
