#pragma once

#include "client/purchase/iap_product.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

namespace tallygrid {

class GoodsList;
class OldPrice;
class Text;

// The discounted pack at the top of the shop. It sells at its first price until the player has bought it as
// often as the configuration allows, and at a later price from then on.
//
// Handler: OnClickBuySpecialGift.
class SpecialGift : public Component {
public:
    // Takes its products from the product list, and shows them.
    void InitSpecialGift();
    void RefreshSpecialGiftDisplay();

    Signal<> OnBought;

    void Bind(Binder& bind) override;

private:
    const IAPProductPtr& GiftOnSale() const;
    void OnClickBuySpecialGift();

    Ref<SceneObject> _discountMark;
    Ref<Text> TxtSpecialDiscount;
    Ref<Text> TxtSpecialCost;
    Ref<OldPrice> TxtSpecialCostOld;
    Ref<GoodsList> _goods;
    // At the first price, at the later price, and at the price that both are compared with.
    IAPProductPtr _productSpecial;
    IAPProductPtr _productSpecialWeak;
    IAPProductPtr _productSpecialOld;
};

}  // namespace tallygrid
