#pragma once

#include <vector>

#include "client/purchase/iap_product.h"
#include "engine/scene/scene_object.h"

namespace tallygrid {

class Text;

// The shop's packs of one currency, a row for each in the order of their "index". Products beyond the last
// row are not offered.
//
// Attributes: sells ("coins" or "diamonds"); TxtCostList and TxtCountList, in row order. Handlers:
// OnClickBuyDiamond(row) and OnClickBuyCoin(row), for the shelf's own currency.
class PackShelf : public Component {
public:
    // Takes its packs from the product list, and shows them.
    void InitProduct();
    void RefreshPrices();
    ProductType Sells() const { return _type; }

    void Bind(Binder& bind) override;

private:
    IAPProductPtr ProductOf(size_t row) const;
    std::string AmountText(size_t row) const;
    void OnClickBuy(size_t row);
    void OnClickBuyDiamond(int index) { OnClickBuy(static_cast<size_t>(index)); }
    void OnClickBuyCoin(int index) { OnClickBuy(static_cast<size_t>(index)); }

    ProductType _type = ProductType::Coin;
    std::vector<Ref<Text>> TxtCostList;
    std::vector<Ref<Text>> TxtCountList;
    std::vector<IAPProductPtr> _products;
};

}  // namespace tallygrid
