/*
 * Carries a purchase from the tap to the save. The reply callback reports the finish, grants the
 * goods, runs the caller's step and saves last, so one write holds it all.
 */
#include "screens/shop/purchase.h"

#include "client/core/client.h"
#include "client/purchase/iap_module.h"
#include "framework/localization/l_string.h"
#include "framework/localization/localized_util.h"
#include "screens/widgets/common_tip.h"

namespace tallygrid {

void Purchase::Start(std::function<void()> onBought) const {
    // Copies the whole purchase, because callers start it on a temporary or a local that is gone
    // before the reply.
    const auto onReply = [purchase = *this, onBought = std::move(onBought)](const JArray& goods) {
        if (!goods || goods.Count() == 0) {
            if (purchase.TellsFailure) CommonTip::Show(LocalizedUtil::T(LString::UI_WEEKLYVIP_CONSUME_FAIL));
            return;
        }
        if (purchase.Finish) purchase.Finish->Trigger();
        Client::Ins->IAP->UpdateResults(goods);
        if (onBought) onBought();
        Client::Ins->Save();
    };

    if (Click) Click->Trigger();
    if (Product) {
        Product->Consumable(WhileAlive(Client::Ins, onReply));
    } else {
        onReply(nullptr);
    }
}

}  // namespace tallygrid
