#pragma once

#include <memory>

#include "activities/adventure/settlement/settlement.h"
#include "framework/ui/ui_behaviour.h"

namespace tallygrid {

// The base of the three dialogs that end a season, of which only one is ever open. Its argument, if it has
// one, says which chests are locked. Keys that arrive while it is open, from a purchase made earlier, have
// the settlement begin anew.
class SettlementDialog : public SingleUiBehaviour<SettlementDialog> {
public:
    // An override calls this base first.
    void OnUIShow(const Args& args) override;

protected:
    // Pays, and closes the season and the dialog.
    void Settle(ChestReward reward);
    // Shrinks the content, then goes back one step.
    void CloseDialog();

    std::vector<bool> _boxLockState;
    // Shared with a purchase, which may outlive the dialog.
    std::shared_ptr<Settlement> _settlement;

private:
    void OnUpdate() override;
};

}  // namespace tallygrid
