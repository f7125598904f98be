#pragma once

#include <functional>

namespace tallygrid {

class ItemData;

// The game master's changes to the bag, none of them animated, and the wiping of all local files.
class GMConsole {
public:
    // Calls `onDone` only when the amount has changed.
    static void AddItem(const ItemData& data, int amount, const std::function<void()>& onDone = {});
    static void AddGold(int amount);
    // Restarts the game too, when it has started.
    static void ResetAll();
};

}  // namespace tallygrid
