#pragma once

#include "content/files.h"

namespace tallygrid::content {

// Copies all but the documents below templates/ and art/ to the root of the assets, keeping the relative
// paths, and removes the copies of sources that are gone.
void CopyTemplatesAndArt(const Folders& folders);

}  // namespace tallygrid::content
