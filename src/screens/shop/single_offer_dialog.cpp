/*
 * Holds the shared steps of dialogs that sell one product. Offer picks and shows it, and Buy later
 * sells that same one, so Offer has to run first; otherwise the product is null and the purchase
 * fails.
 */
#include "screens/shop/single_offer_dialog.h"

#include "client/core/utility.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "screens/currency/effect_manager.h"
#include "screens/currency/top_panel.h"
#include "screens/shop/goods_list.h"
#include "screens/shop/purchase.h"
#include "screens/shop/shop_products.h"
#include "screens/widgets/dialog.h"

namespace tallygrid {

void SingleOfferDialog::Bind(Binder& bind) {
    bind.Field("TxtCost", TxtCost);
    bind.Field("Goods", _goods);
    bind.Handler("OnClickBuy", &SingleOfferDialog::OnClickBuy);
}

void SingleOfferDialog::Offer(ProductType type) {
    // If the list has several products of the type, the last one is sold.
    product = shop_products::Last(type);
    _goods->ShowGoodsOf(product);
    Utility::Ads_ShowBanner();
}

void SingleOfferDialog::Buy(const StatEvent& click, const StatEvent& finish, std::function<void()> record) {
    const Purchase purchase{.Product = product, .Click = &click, .Finish = &finish};
    // Runs after the goods are granted and before the save, which is how `record` gets into the
    // same write. The dialog is held by Ref and tested, because only the closing depends on it.
    purchase.Start([record = std::move(record), dialog = Ref(Dialog::Of(this))] {
        if (record) record();
        EffectManager::Ins()->PlayDiamondFlyEffect(false, {}, TopPanel::DiamondsInFlight);
        if (dialog) dialog->CloseNow();
    });
}

}  // namespace tallygrid
