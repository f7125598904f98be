#pragma once

#include "framework/ui/ui_behaviour.h"
#include "game/progress/adventure_box.h"

namespace tallygrid {

// The base of a dialog about the chest whose slot is its argument. It stays with that chest when the chests
// move up a slot, and closes when the chest is gone.
class ChestDialog : public UIBehaviour {
public:
    // An override calls this base first.
    void OnUIShow(const Args& args) override;

protected:
    AdventureBox& Chest() const;
    int BoxIndex() const;

private:
    void CloseWithoutChest();

    int _serial = 0;
};

}  // namespace tallygrid
