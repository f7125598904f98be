#pragma once

#include <vector>

#include "game/progress/adventure_box.h"

namespace tallygrid {

// What the chests and keys that are left at a season's end are worth, and their one payment.
class Settlement {
public:
    // Takes stock now. `boxLockState` says for each chest whether it was still waiting when the season ended.
    explicit Settlement(const std::vector<bool>& boxLockState);

    int KeyNum() const { return _keys; }
    // Once each locked chest has had one. Negative when keys are missing.
    int SpareKeys() const { return _keys - _lockedChests; }
    int SpareKeyDiamonds() const;
    // All that the chests hold.
    ChestReward FullReward() const { return _full; }
    // Without the missing keys: the open chests, a fifth of the locked ones, and diamonds for every key.
    ChestReward Recovery() const { return _recovery; }

    // Pays the reward and closes the season. A purchase may end after the player has given up and been paid:
    // a later call pays only what its reward exceeds the earlier one by.
    void Pay(ChestReward reward);

private:
    int _keys;
    int _lockedChests = 0;
    ChestReward _full;
    ChestReward _recovery;
    ChestReward _paid;
};

}  // namespace tallygrid
