/*
 * Opens the weekly VIP offer over a black backdrop, shows its price and passes the click on to the
 * shared purchase path.
 */
#include "screens/shop/vip_dialog.h"

#include "client/startup/mod_menu.h"
#include "engine/graphics/text.h"
#include "framework/localization/localized_util.h"
#include "screens/shop/shop_products.h"

namespace tallygrid {

void VipDialog::Show() {
    ModMenu::Ins()->Overlay({"UI/BlackBg", "UI/VipDialog"});
}

void VipDialog::OnUIShow(const Args&) {
    Offer(ProductType::WeekVip);
    const std::string price = shop_products::PriceText(product);
    // Without a product the bare price text is shown, not set into the localized sentence.
    TxtCost->SetText(product ? LocalizedUtil::T("UI_WEEKLYVIP_TXT_COST", price) : price);
}

void VipDialog::OnClickBuy() {
    Buy(StatEvent::VIP_Week_Buy_Click, StatEvent::VIP_Week_Buy_Finish);
}

}  // namespace tallygrid
