#pragma once

namespace tallygrid {

// The preference that holds the Unix second at which the game last paused or quit.
inline constexpr const char* TarvoAliveKey = "X_ALIVE";

// Moves what older versions kept of the game service in the preferences into the files under "tarvo".
void MigrateTarvoPreferences();

}  // namespace tallygrid
