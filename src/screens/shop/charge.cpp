/*
 * Takes coins or stamina from the player, or opens the offer when there is too little.
 */
#include "screens/shop/charge.h"

#include "client/core/client.h"
#include "game/items/bag_module.h"
#include "game/player/player_module.h"
#include "screens/shop/shop_tips_dialog.h"

namespace tallygrid::charge {

bool Coins(int coins) {
    // ChangeAmount itself decides whether the coins suffice, so there is no check before it.
    if (Client::Ins->Bag->AcquireItemInfo(ItemType::Gold)->ChangeAmount(-coins, false)) return true;
    ShopTipsDialog::TellShortage(true);
    return false;
}

bool Stamina(int stamina) {
    PlayerModule& player = *Client::Ins->Player;
    // A price equal to the balance is still accepted.
    if (player.GetStamina() >= stamina) {
        player.ChangeStamina(-stamina);
        return true;
    }
    // False selects the diamond side of the offer.
    ShopTipsDialog::TellShortage(false);
    return false;
}

}  // namespace tallygrid::charge
