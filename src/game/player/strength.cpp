/*
 * Forwards the value's changes to the stamina event: a fall triggers it without arguments, an
 * animated rise passes the old value, and a rise without animation is silent.
 */
#include "game/player/strength.h"

#include "game/progress/game_events.h"

namespace tallygrid {

Strength::Strength(bool canOverflow, int maxValue, int restoreTime)
    : AutoRestoreValue(canOverflow, maxValue, restoreTime) {
    OnChange.Connect(this, [](int old, int now, bool isPlayAni) {
        if (now < old) {
            GameEvents::EventOnRefreshStamina.Trigger();
        } else if (isPlayAni) {
            GameEvents::EventOnRefreshStamina.Trigger(true, old, true);
        }
    });
}

}  // namespace tallygrid
