#pragma once

#include "client/purchase/iap_product.h"
#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

class Text;

// The not-enough offer: one small pack of the currency that the player lacks, and its free reward. It closes
// after the free reward, and stays open after a purchase.
class ShopTipsDialog : public SingleUiBehaviour<ShopTipsDialog> {
public:
    static void Show(bool isCoin);
    // Opens the offer under the toast "Not enough coins", or diamonds.
    static void TellShortage(bool isCoin);

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;

private:
    void ShowDiamondOrCoinIcon(bool isCoin);
    void ShowPack(bool isCoin);
    void OnClickBtnShop();

    Ref<Text> _title;
    Ref<SceneObject> Icon_Diamond;
    Ref<SceneObject> Icon_Coin;
    Ref<Text> Text_IAPPrice;
    Ref<Text> Text_IAPNum;
    Ref<SceneObject> obj_GetCoinItem;
    Ref<SceneObject> obj_GetDiamondItem;
    IAPProductPtr _pack;
};

}  // namespace tallygrid
