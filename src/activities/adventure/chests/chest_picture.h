#pragma once

#include "engine/assets/asset.h"

namespace tallygrid {

// A chest of this kind, closed or open. A kind without pictures of its own borrows those of the nearest.
SpritePtr ChestPicture(int boxID);
SpritePtr OpenChestPicture(int boxID);

}  // namespace tallygrid
