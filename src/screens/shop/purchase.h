#pragma once

#include <functional>

#include "client/analytics/stat_event.h"
#include "client/purchase/iap_product.h"

namespace tallygrid {

// One purchase for money, from the tap to the grant, as every screen makes it. It belongs to no screen: what
// was paid for is granted even when the screen that sold it has closed meanwhile.
//
//     Purchase{.Product = product, .Click = &StatEvent::X_Buy_Click, .Finish = &StatEvent::X_Buy_Finish}
//         .Start([dialog = Ref(Dialog::Of(this))] { if (dialog) dialog->Close(); });
struct Purchase {
    // Without a product the purchase fails at once.
    IAPProductPtr Product;
    const StatEvent* Click = nullptr;
    const StatEvent* Finish = nullptr;
    // A failed or cancelled purchase shows a toast.
    bool TellsFailure = true;

    // `onBought` follows the grant, and what it changes reaches the save file in the same write as the goods.
    // It must hold screens by `Ref`.
    void Start(std::function<void()> onBought = {}) const;
};

}  // namespace tallygrid
