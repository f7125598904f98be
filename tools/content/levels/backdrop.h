#pragma once

#include "engine/graphics/bitmap.h"

namespace tallygrid::content {

// Paints the clear pixels in a calm colour against which the subject's outline stands out. `variety` picks
// among the colours that do so, so that neighbouring levels differ.
Bitmap OnBackdrop(Bitmap subject, int variety);

}  // namespace tallygrid::content
