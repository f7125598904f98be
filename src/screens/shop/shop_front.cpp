/*
 * Passes the work of the shop on to the gift, the free rewards and the shelves, and scrolls
 * between the currencies. Filling and refreshing are separate: InitProduct fetches products, while
 * UpdateCostAndAmount normally only redraws what is there.
 */
#include "screens/shop/shop_front.h"

#include "client/core/client.h"
#include "client/purchase/iap_module.h"
#include "engine/templates/binder.h"
#include "engine/widgets/scroll_view.h"
#include "screens/shop/free_rewards.h"
#include "screens/shop/pack_shelf.h"
#include "screens/shop/special_gift.h"

namespace tallygrid {
namespace {

// From 0 at the bottom to 1 at the top.
constexpr float CoinPosition = 0;
// 70% of the way up from the bottom. It depends on the height of the sections, so a change of
// layout may need a new value.
constexpr float DiamondPosition = 0.7f;

}  // namespace

void ShopFront::InitProduct() {
    // Remembered for UpdateCostAndAmount, which fills the shop again as long as this was false.
    _hasProducts = !Client::Ins->IAP->GetProductList().empty();
    _gift->InitSpecialGift();
    InitDiamondProduct();
    InitCoinProduct();
}

void ShopFront::InitShelves(ProductType type) {
    for (const Ref<PackShelf>& shelf : _shelves) {
        if (shelf->Sells() == type) shelf->InitProduct();
    }
}

void ShopFront::InitFreeProduct() {
    _freeRewards->RefreshFreeDiamondTimes();
}

void ShopFront::UpdateCostAndAmount() {
    // Stands before the early return, so the claims are redrawn on both paths.
    InitFreeProduct();
    if (!_hasProducts) return InitProduct();
    _gift->RefreshSpecialGiftDisplay();
    for (const Ref<PackShelf>& shelf : _shelves) shelf->RefreshPrices();
}

void ShopFront::ScrollToCoin() {
    // Stops a scroll still in motion, which could otherwise carry the view away from the new
    // position.
    Scroll->StopMovement();
    Scroll->SetNormalizedPosition(CoinPosition);
}

void ShopFront::ScrollToDiamond() {
    Scroll->StopMovement();
    Scroll->SetNormalizedPosition(DiamondPosition);
}

SpecialGift& ShopFront::Gift() const {
    return *_gift;
}

void ShopFront::Bind(Binder& bind) {
    bind.Field("Scroll", Scroll);
    bind.Field("Gift", _gift);
    bind.Field("FreeRewards", _freeRewards);
    bind.Field("Shelves", _shelves);
}

}  // namespace tallygrid
