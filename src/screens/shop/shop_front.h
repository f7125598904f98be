#pragma once

#include <vector>

#include "client/purchase/iap_product.h"
#include "engine/scene/scene_object.h"

namespace tallygrid {

class FreeRewards;
class PackShelf;
class ScrollView;
class SpecialGift;

// All that the shop shows, on its home page and in its dialog alike: the special gift, then the diamonds,
// then the coins, each currency with its free reward and its packs.
class ShopFront : public Component {
public:
    // Fills the shelves from the product list.
    void InitProduct();
    void InitDiamondProduct() { InitShelves(ProductType::Diamond); }
    void InitCoinProduct() { InitShelves(ProductType::Coin); }
    // The free diamonds left for today.
    void InitFreeProduct();
    // Shows the present prices of the same products. A shop that was filled before the product list had
    // arrived is filled again.
    void UpdateCostAndAmount();

    void ScrollToCoin();
    void ScrollToDiamond();

    SpecialGift& Gift() const;

    void Bind(Binder& bind) override;

private:
    void InitShelves(ProductType type);

    Ref<ScrollView> Scroll;
    Ref<SpecialGift> _gift;
    Ref<FreeRewards> _freeRewards;
    std::vector<Ref<PackShelf>> _shelves;
    bool _hasProducts = false;
};

}  // namespace tallygrid
