/*
 * Keeps one entry for each item ID, and loads and saves them. Loading takes the saved entries
 * first and then adds the catalogue's remaining items at their initial amounts. Gains and payments
 * end in an entry's `ChangeAmount`, which checks the stock, and lookups by type compare the
 * definition that each entry points to.
 */
#include "game/items/bag_module.h"

#include "client/core/client.h"
#include "engine/platform/log.h"
#include "game/items/item_module.h"
#include "game/loading/load_error.h"

namespace tallygrid {

void BagModule::Init(const JsonLiteDB&, const JObject& json, Action cb) {
    const SavedPart saved = Client::Ins->SavedPartOf(json, ToJsonKey());
    for (const auto& [name, itemID] : saved.NumberedMembers()) {
        saved.Guard(name, [&] { ReadEntry(itemID, saved.Object(name)); });
    }
    // Comes after the reading, because it leaves existing entries alone. Run earlier, it would
    // send the saved amounts through `SetAmount`, which can ask for saves and trigger events.
    for (const ItemData* item : Client::Ins->Item->GetItems()) AcquireItemInfo(item->ID);
    if (cb) cb();
}

// An entry that cannot be read leaves its item at its initial amount.
void BagModule::ReadEntry(std::optional<int> itemID, const SavedPart& saved) {
    if (!itemID) throw LoadError("the name is no item ID");
    if (!saved.Require({"Amount"})) return;
    const std::optional<int> read = saved.GetAmount("Amount");
    if (!read) return;
    const int amount = *read;

    if (BagItemInfo* known = _itemList.Find(*itemID)) {
        // Updates the entry in place, so pointers to it stay valid.
        known->SetAmount(amount, false);
    } else if (const ItemData* item = (*Client::Ins->Item)[*itemID]) {
        _itemList.Add(*itemID, BagItemInfo(*item, amount));
    } else {
        throw LoadError(fmt::format("there is no item {}", *itemID));
    }
}

JObject BagModule::ToJsonValue() {
    JObject saved;
    for (const auto& [id, entry] : _itemList) {
        // Left out, an item that is used up would come back with its initial amount.
        if (entry.Amount > 0 || entry.Data->InitAmount > 0) saved.Set(id, entry.ToJson());
    }
    return saved;
}

BagItemInfo* BagModule::AcquireItemInfo(ItemType type) {
    const ItemData* item = Client::Ins->Item->FindItemByType(type);
    return item ? AcquireItemInfo(item->ID) : nullptr;
}

BagItemInfo* BagModule::AcquireItemInfo(int itemID) {
    if (BagItemInfo* entry = _itemList.Find(itemID)) return entry;
    // Starts at the item's initial amount. `Data` is checked before the entry is added, because
    // other methods dereference it without a test.
    const BagItemInfo entry(itemID);
    if (entry.Data) return &_itemList.Add(itemID, entry);
    log::Error("Item {} not exist !", itemID);
    return nullptr;
}

// Searches existing entries only and makes none, unlike `AcquireItemInfo`.
BagItemInfo* BagModule::FindItemByType(ItemType type) {
    const std::vector<BagItemInfo*> entries = GetItems(type);
    return entries.empty() ? nullptr : entries.front();
}

std::vector<BagItemInfo*> BagModule::GetItems(ItemType type) {
    std::vector<BagItemInfo*> entries = GetItems();
    std::erase_if(entries, [type](const BagItemInfo* entry) { return entry->Data->ItemType != type; });
    return entries;
}

void BagModule::AddItem(ItemType type, int amount) {
    if (BagItemInfo* entry = AcquireItemInfo(type)) entry->ChangeAmount(amount, true);
}

void BagModule::AddItem(int itemID, int amount) {
    if (BagItemInfo* entry = AcquireItemInfo(itemID)) entry->ChangeAmount(amount, false);
}

void BagModule::ApplyItemAmount(const std::vector<RewardItemInfo>& rewards) {
    // `Sync` is virtual, so a kind of item can decide for itself how it is paid out.
    for (const RewardItemInfo& reward : rewards) reward.Data->Sync(reward.Amount);
}

bool BagModule::BuyProp(ItemType type, int count) {
    BagItemInfo* coins = AcquireItemInfo(ItemType::Gold);
    BagItemInfo* prop = AcquireItemInfo(type);
    // The order matters: the charge comes last, so no coins are taken when either entry is
    // missing, and the prop is added only once the charge has succeeded.
    if (!coins || !prop || !coins->ChangeAmount(-ItemModule::GetBuyPropCost(type), false)) return false;
    prop->ChangeAmount(count, false);
    return true;
}

}  // namespace tallygrid
