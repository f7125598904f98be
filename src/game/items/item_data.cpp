/*
 * Reads an item's definition from its table row and ties it to the bag. The definition holds no
 * stock of its own: each call looks the entry up by ID.
 */
#include "game/items/item_data.h"

#include "client/core/client.h"
#include "game/items/bag_module.h"
#include "game/loading/table_row.h"

namespace tallygrid {

ItemData::ItemData(const TableRow& row)
    : ID(row.Int("ID")),
      ItemType(tallygrid::ItemType{row.Int("ItemType")}),
      InitAmount(row.Int("InitAmount")),
      MaxAmount(row.Int("MaxAmount")),
      Name(row.Text("Name")),
      ItemParam(row.Cell("ItemParam").OptFloat()),
      UnlockLevel(row.Int("UnlockLevel")) {}

BagItemInfo* ItemData::MyInfo() const {
    return (*Client::Ins->Bag)[ID];
}

int ItemData::NowAmount() const {
    const BagItemInfo* entry = MyInfo();
    return entry ? entry->Amount : 0;
}

bool ItemData::ChangeAmount(int delta) const {
    // A missing entry is made at its initial amount first, so with 5 initially a delta of 3 gives
    // 8.
    return Client::Ins->Bag->AcquireItemInfo(ID)->ChangeAmount(delta, false);
}

void ItemData::Sync(int amount) const {
    // Zero or less never creates an entry.
    if (MyInfo() || amount > 0) ChangeAmount(amount);
}

void ItemData::OnUse(int, const Args&, const std::function<void(bool)>& onDone) const {
    if (onDone) onDone(false);
}

}  // namespace tallygrid
