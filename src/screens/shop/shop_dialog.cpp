/*
 * Opens the shop front as a covering page together with a currency bar, and scrolls it to the
 * wanted currency.
 */
#include "screens/shop/shop_dialog.h"

#include "client/core/utility.h"
#include "client/startup/mod_menu.h"
#include "engine/templates/binder.h"
#include "screens/shop/shop_front.h"

namespace tallygrid {

void ShopDialog::Show(bool isCoin) {
    ModMenu::Ins()->Cover({"UI/ShopDialog", "UI/TopPanel"}, false, {isCoin});
}

void ShopDialog::ScrollTo(bool isCoin) {
    if (isCoin) {
        _front->ScrollToCoin();
    } else {
        _front->ScrollToDiamond();
    }
}

void ShopDialog::Bind(Binder& bind) {
    bind.Field("Front", _front);
}

void ShopDialog::OnUIShow(const Args& args) {
    SingleUiBehaviour::OnUIShow(args);
    _front->InitProduct();
    // Reads the flag that Show passed as the only argument, so the two must agree on its position
    // and type.
    ScrollTo(args.Get<bool>(0));
    Utility::Ads_ShowBanner();
}

}  // namespace tallygrid
