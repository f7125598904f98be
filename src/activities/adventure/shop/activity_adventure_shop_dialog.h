#pragma once

#include <map>
#include <vector>

#include "client/purchase/iap_product.h"
#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

class Text;

// The key shop. It sells keys in four fixed slots, of which the last two also bring chests that open at once.
//
// Handlers: Purchase(slot), CloseUI.
class ActivityAdventureShopDialog : public SingleUiBehaviour<ActivityAdventureShopDialog> {
public:
    static void show();

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;

private:
    void InitSlot(size_t index);
    void Purchase(size_t index);
    void CloseUI();

    // Both by slot.
    std::vector<Ref<Text>> price;
    std::map<size_t, IAPProductPtr> product_Dict;
};

}  // namespace tallygrid
