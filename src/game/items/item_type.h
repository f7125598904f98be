#pragma once

namespace tallygrid {

// Coins; diamonds, which are also the stamina; and the keys that open adventure chests.
enum class ItemType { Gold = 1, Diamond, Key_AdventureBox };

}  // namespace tallygrid
