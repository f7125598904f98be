/*
 * Records the current day, without a time, whenever the modules load, replacing the value stored
 * before.
 */
#include "framework/modules/mod_sign.h"

#include "engine/platform/wall_clock.h"
#include "framework/security/player_prefs_aes.h"

namespace tallygrid {

void ModSign::Load() {
    PlayerPrefsAES::SetString("last_saved_time_signIn", wall_clock::Now().Format("yyyy-M-d"));
}

}  // namespace tallygrid
