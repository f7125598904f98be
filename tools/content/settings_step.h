#pragma once

#include "content/files.h"

namespace tallygrid::content {

// Checks the files of settings/ and makes the assets "AESKey", "DESKey", "WordFilter" and, enciphered with
// the DES key, "ClientConfig". Players' stored preferences can be read only with the AES key that wrote them,
// so that key must stay as it is once the game is out.
void BuildSettings(const Folders& folders);

}  // namespace tallygrid::content
