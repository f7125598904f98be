#pragma once

#include <functional>

#include "client/analytics/stat_event.h"
#include "client/purchase/iap_product.h"
#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

class GoodsList;
class Text;

// The base of a dialog that sells one product, and closes once that is bought.
//
// Handler: OnClickBuy.
class SingleOfferDialog : public UIBehaviour {
public:
    void Bind(Binder& bind) override;

protected:
    // Finds the product, lists its goods and asks for the banner. The price is left to the caller.
    void Offer(ProductType type);
    // `record` notes the purchase in the save, even when the dialog has gone by then.
    void Buy(const StatEvent& click, const StatEvent& finish, std::function<void()> record = {});
    virtual void OnClickBuy() = 0;

    Ref<Text> TxtCost;
    IAPProductPtr product;

private:
    Ref<GoodsList> _goods;
};

}  // namespace tallygrid
