/*
 * Opens a small offer when a currency runs short, and sells one pack from it. The isCoin flag
 * travels from Show through the dialog's arguments to OnUIShow, where it picks the title, the
 * icons, the free reward and the pack. The pack found then is kept in _pack for the buy button.
 */
#include "screens/shop/shop_tips_dialog.h"

#include "client/core/client.h"
#include "client/core/utility.h"
#include "client/purchase/iap_module.h"
#include "client/startup/mod_menu.h"
#include "engine/graphics/text.h"
#include "engine/templates/binder.h"
#include "framework/localization/localized_util.h"
#include "screens/shop/purchase.h"
#include "screens/shop/shop_products.h"
#include "screens/widgets/common_tip.h"

namespace tallygrid {
namespace {

// Serves coins and diamonds alike, so both offers take the pack with this index of their own type.
constexpr int OfferedIndex = 1;

}  // namespace

void ShopTipsDialog::Show(bool isCoin) {
    // The braces at the end become the arguments that OnUIShow reads by position.
    ModMenu::Ins()->Overlay({"UI/BlackBg", "UI/ShopTipsDialog"}, {isCoin});
}

void ShopTipsDialog::TellShortage(bool isCoin) {
    Show(isCoin);
    CommonTip::Show(
        LocalizedUtil::T(isCoin ? "UI_GAME_TIP_GOLD_NOTENUOUGH" : "UI_GAME_TIP_DIAMOND_NOTENUOUGH"));
}

void ShopTipsDialog::Bind(Binder& bind) {
    bind.Field("Title", _title);
    bind.Field("Icon_Diamond", Icon_Diamond);
    bind.Field("Icon_Coin", Icon_Coin);
    bind.Field("Text_IAPPrice", Text_IAPPrice);
    bind.Field("Text_IAPNum", Text_IAPNum);
    bind.Field("obj_GetCoinItem", obj_GetCoinItem);
    bind.Field("obj_GetDiamondItem", obj_GetDiamondItem);
    bind.Handler("OnClickBtnShop", &ShopTipsDialog::OnClickBtnShop);
}

void ShopTipsDialog::OnUIShow(const Args& args) {
    SingleUiBehaviour::OnUIShow(args);
    const bool isCoin = args.Get<bool>(0);
    ShowDiamondOrCoinIcon(isCoin);
    Utility::Ads_ShowBanner();
    ShowPack(isCoin);
}

// Sets both sides each time, one on and the other off, so nothing is left from an earlier showing
// for the other currency.
void ShopTipsDialog::ShowDiamondOrCoinIcon(bool isCoin) {
    _title->SetText(LocalizedUtil::T(isCoin ? "ShopTipsDialog_MoreCoins" : "ShopTipsDialog_MoreDiamonds"));
    Icon_Coin->SetActive(isCoin);
    Icon_Diamond->SetActive(!isCoin);
    obj_GetCoinItem->SetActive(isCoin);
    obj_GetDiamondItem->SetActive(!isCoin);
}

// The pack may be missing: the helpers then give the text for an unavailable product and an empty
// amount. An amount of 300 would read "+300".
void ShopTipsDialog::ShowPack(bool isCoin) {
    _pack = Client::Ins->IAP->FindProduct(isCoin ? ProductType::Coin : ProductType::Diamond, OfferedIndex);
    Text_IAPPrice->SetText(shop_products::PriceText(_pack));
    Text_IAPNum->SetText(
        shop_products::AmountText(_pack, isCoin ? ItemTypeIAP::Coin : ItemTypeIAP::Diamond, "+"));
}

// Buys the pack at once and does not open the shop. No events are set, so neither the tap nor the
// finish is reported, and a failed, cancelled or impossible purchase ends without a toast.
void ShopTipsDialog::OnClickBtnShop() {
    Purchase{.Product = _pack, .TellsFailure = false}.Start();
}

}  // namespace tallygrid
