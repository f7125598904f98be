/*
 * Connects the shared shop front to the home screen's events, then fills it.
 */
#include "screens/shop/shop_board.h"

#include "engine/templates/binder.h"
#include "game/progress/game_module.h"
#include "screens/currency/effect_manager.h"
#include "screens/currency/top_panel.h"
#include "screens/shop/shop_front.h"
#include "screens/shop/special_gift.h"

namespace tallygrid {

void ShopBoard::Bind(Binder& bind) {
    bind.Field("Front", _front);
}

void ShopBoard::OnStart() {
    // The front itself is the receiver of these three events, and it must already be bound when
    // OnStart runs.
    GameModule::EventOnBuyCoin.Register(_front.Get(), &ShopFront::ScrollToCoin);
    GameModule::EventOnBuyDiamond.Register(_front.Get(), &ShopFront::ScrollToDiamond);
    GameModule::EventOnRefreshShopPrice.Register(_front.Get(), &ShopFront::UpdateCostAndAmount);
    // The flight is added here because ShopFront also serves the dialog, which connects no such
    // handler.
    _front->Gift().OnBought.Connect(
        this, [] { EffectManager::Ins()->PlayDiamondFlyEffect(false, {}, TopPanel::DiamondsInFlight); });
    _front->InitProduct();
}

}  // namespace tallygrid
