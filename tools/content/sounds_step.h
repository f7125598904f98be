#pragma once

#include "content/files.h"

namespace tallygrid::content {

// Plays every score sounds/<path>.txt (see Score) into the asset <path>.wav: mono, 16 bits.
void BuildSounds(const Folders& folders);

}  // namespace tallygrid::content
