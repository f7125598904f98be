/*
 * Sells one pack out of two products, and lets the player's count of first-price purchases decide
 * which one is on sale. The products are taken once, then each refresh and each click asks again
 * which of them applies. A purchase that goes through raises the count, redraws the pack and
 * signals the shop, so the switch of price shows at once.
 */
#include "screens/shop/special_gift.h"

#include "client/core/client.h"
#include "client/core/client_config.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "game/player/player_module.h"
#include "screens/shop/goods_list.h"
#include "screens/shop/old_price.h"
#include "screens/shop/purchase.h"
#include "screens/shop/shop_products.h"

namespace tallygrid {
namespace {

constexpr int FirstPriceIndex = 0;
constexpr int LaterPriceIndex = 1;
// In percent.
constexpr int FirstDiscount = 50;
constexpr int LaterDiscount = 25;

// With ratio_show at 2, counts 0 and 1 sell at the first price, and from 2 on the later price
// holds.
bool IsAtFirstPrice() {
    return Client::Ins->Player->SpecialGiftBuyTimes < Client::Ins->Config->ratio_show;
}

}  // namespace

void SpecialGift::InitSpecialGift() {
    _productSpecial = shop_products::Last(ProductType::SpecialGift, FirstPriceIndex);
    _productSpecialWeak = shop_products::Last(ProductType::SpecialGift, LaterPriceIndex);
    _productSpecialOld = shop_products::Last(ProductType::Old);
    RefreshSpecialGiftDisplay();
}

void SpecialGift::RefreshSpecialGiftDisplay() {
    const IAPProductPtr& gift = GiftOnSale();
    // Without a product the discount mark is hidden, while the texts and the goods list are still
    // given the null gift.
    _discountMark->SetActive(gift != nullptr);
    TxtSpecialDiscount->SetText(std::to_string(IsAtFirstPrice() ? FirstDiscount : LaterDiscount));
    TxtSpecialCost->SetText(shop_products::PriceText(gift));
    TxtSpecialCostOld->Show(gift, _productSpecialOld);
    _goods->ShowGoodsOf(gift);
}

void SpecialGift::Bind(Binder& bind) {
    bind.Field("DiscountMark", _discountMark);
    bind.Field("TxtSpecialDiscount", TxtSpecialDiscount);
    bind.Field("TxtSpecialCost", TxtSpecialCost);
    bind.Field("TxtSpecialCostOld", TxtSpecialCostOld);
    bind.Field("Goods", _goods);
    bind.Handler("OnClickBuySpecialGift", &SpecialGift::OnClickBuySpecialGift);
}

// The reference is to one of the two members, so its choice is as old as the call: ask again after
// the count has changed.
const IAPProductPtr& SpecialGift::GiftOnSale() const {
    return IsAtFirstPrice() ? _productSpecial : _productSpecialWeak;
}

void SpecialGift::OnClickBuySpecialGift() {
    const Purchase purchase{.Product = GiftOnSale(),
                            .Click = &StatEvent::Special_Gift_Buy_Click,
                            .Finish = &StatEvent::Special_Gift_Buy_Finish};
    // The price step is noted at the click, because the count may have moved by the time the
    // callback runs.
    purchase.Start([wasAtFirstPrice = IsAtFirstPrice(), self = Ref(this)] {
        // The count belongs to the player, so it is raised before the check that this component
        // still exists.
        if (wasAtFirstPrice) ++Client::Ins->Player->SpecialGiftBuyTimes;
        if (!self) return;
        self->RefreshSpecialGiftDisplay();
        self->OnBought.Emit();
    });
}

}  // namespace tallygrid
