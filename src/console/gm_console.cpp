#include "console/gm_console.h"

#include "client/core/cache_file.h"
#include "client/core/client.h"
#include "game/items/bag_module.h"
#include "game/items/item_data.h"

namespace tallygrid {

void GMConsole::AddItem(const ItemData& data, int amount, const std::function<void()>& onDone) {
    BagItemInfo* entry = Client::Ins->Bag->AcquireItemInfo(data.ID);
    if (entry && entry->ChangeAmount(amount, false) && onDone) onDone();
}

void GMConsole::AddGold(int amount) {
    if (BagItemInfo* coins = Client::Ins->Bag->AcquireItemInfo(ItemType::Gold))
        coins->ChangeAmount(amount, false);
}

void GMConsole::ResetAll() {
    const bool hasStarted = Client::IsInited();
    // Or a save that is pending would be written back as the client goes.
    if (hasStarted) Client::Ins->ClearData();
    CacheFile::Clear();
    if (hasStarted) Client::Ins->RestartGame();
}

}  // namespace tallygrid
