#pragma once

#include "activities/adventure/settlement/settlement_dialog.h"

namespace tallygrid {

// Ends a season from which neither a chest nor a key is left.
//
// Handler: OnBtnCloseClick.
class ActivityAdventureEndDialog_NoReward : public SettlementDialog {
public:
    static void Show();

    void Bind(Binder& bind) override;

private:
    void OnBtnCloseClick() { Settle({}); }
};

}  // namespace tallygrid
