#pragma once

#include "client/purchase/iap_product.h"
#include "engine/scene/scene_object.h"

namespace tallygrid {

class Text;

// Shows what a gift pack holds. The lines of the goods that it lacks are hidden.
//
// Attributes: DiamondLine, CoinLine and NoAdsLine; TxtDiamonds and TxtCoins.
class GoodsList : public Component {
public:
    // Null shows nothing.
    void ShowGoodsOf(const IAPProductPtr& product);

    void Bind(Binder& bind) override;

private:
    Ref<SceneObject> _diamondLine;
    Ref<SceneObject> _coinLine;
    Ref<SceneObject> _noAdsLine;
    Ref<Text> _diamonds;
    Ref<Text> _coins;
};

}  // namespace tallygrid
