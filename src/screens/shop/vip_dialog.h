#pragma once

#include "screens/shop/single_offer_dialog.h"

namespace tallygrid {

// Sells the weekly VIP. The weekly tasks' VIP rewards and the third chest slot lead here.
class VipDialog : public SingleOfferDialog {
public:
    static void Show();

    void OnUIShow(const Args& args) override;

private:
    void OnClickBuy() override;
};

}  // namespace tallygrid
