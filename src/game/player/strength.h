#pragma once

#include "game/player/auto_restore_value.h"

namespace tallygrid {

// The stamina: a refilling value that tells the currency bar of a fall and of an animated rise.
class Strength : public AutoRestoreValue {
public:
    Strength(bool canOverflow, int maxValue, int restoreTime);
};

}  // namespace tallygrid
