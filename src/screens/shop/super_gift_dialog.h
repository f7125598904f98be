#pragma once

#include "screens/shop/single_offer_dialog.h"

namespace tallygrid {

class OldPrice;

// The one-time pack that is offered to a player who leaves a level unfinished.
class SuperGiftDialog : public SingleOfferDialog {
public:
    static void Show();
    // Counts and opens the offer, once the player has won enough levels and until it has been bought or made
    // often enough.
    static void OfferIfDue();

    void Bind(Binder& bind) override;
    void OnUIShow(const Args& args) override;

private:
    void OnClickBuy() override;

    Ref<OldPrice> TxtCostOld;
};

}  // namespace tallygrid
