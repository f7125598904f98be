/*
 * Offers the one-time pack over a black backdrop and shows its price beside the old one. The
 * automatic offer is gated by the player's progress, the purchase flag and a show counter, and
 * buying sets the flag that ends it.
 */
#include "screens/shop/super_gift_dialog.h"

#include "client/core/client.h"
#include "client/core/client_config.h"
#include "client/startup/mod_menu.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "screens/shop/old_price.h"
#include "screens/shop/shop_products.h"

namespace tallygrid {

void SuperGiftDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/BlackBg", "UI/SuperGiftDialog"});
}

void SuperGiftDialog::OfferIfDue() {
    PlayerModule& player = *Client::Ins->Player;
    const ClientConfig& config = *Client::Ins->Config;
    if (player.IsSupperGiftBought || Client::Ins->Game->LevelPassTimes < config.gift_show) return;
    // The count may equal the limit: with gift_limit at 2, the counts 0, 1 and 2 each open the
    // dialog.
    if (player.SupperGiftShowTimes > config.gift_limit) return;
    // Counted here and not in Show, so opening the dialog directly uses up no offer.
    ++player.SupperGiftShowTimes;
    Show();
}

void SuperGiftDialog::Bind(Binder& bind) {
    SingleOfferDialog::Bind(bind);
    bind.Field("TxtCostOld", TxtCostOld);
}

void SuperGiftDialog::OnUIShow(const Args&) {
    Offer(ProductType::SuperGift);
    TxtCost->SetText(shop_products::PriceText(product));
    TxtCostOld->Show(product, shop_products::Last(ProductType::Old));
}

void SuperGiftDialog::OnClickBuy() {
    Buy(StatEvent::Super_Gift_Buy_Click, StatEvent::Super_Gift_Buy_Finish,
        [] { Client::Ins->Player->IsSupperGiftBought = true; });
}

}  // namespace tallygrid
