/*
 * Builds one owned object for each row of the item table, keyed by ID, and answers lookups with
 * plain pointers into that catalogue. The catalogue keeps ownership, so callers must not delete
 * what they get. A search by type filters the full list afresh on each call.
 */
#include "game/items/item_module.h"

#include "game/loading/table_row.h"

namespace tallygrid {
namespace {

constexpr int PropCost = 90;

// The one place that picks a definition's class. So far every type of item is plain.
std::unique_ptr<ItemData> MakeItem(const TableRow& row) {
    return std::make_unique<ItemData>(row);
}

}  // namespace

void ItemModule::Init(const JsonLiteDB& db, const JObject&, Action cb) {
    ForEachRow(db, "Item", [this](const TableRow& row) { _itemList.Add(row.Int("ID"), MakeItem(row)); });
    // Reached only when all rows were read, since a bad row throws out of ForEachRow first.
    if (cb) cb();
}

const ItemData* ItemModule::operator[](int itemID) const {
    const auto* item = _itemList.Find(itemID);
    return item ? item->get() : nullptr;
}

const ItemData* ItemModule::FindItemByType(ItemType type) const {
    const std::vector<const ItemData*> items = GetItems(type);
    return items.empty() ? nullptr : items.front();
}

std::vector<const ItemData*> ItemModule::GetItems(ItemType type) const {
    std::vector<const ItemData*> items = GetItems();
    std::erase_if(items, [type](const ItemData* item) { return item->ItemType != type; });
    return items;
}

std::vector<const ItemData*> ItemModule::GetItems() const {
    std::vector<const ItemData*> items;
    for (const auto& [id, item] : _itemList) items.push_back(item.get());
    return items;
}

// The type is ignored: the cost is the same 90 for each.
int ItemModule::GetBuyPropCost(ItemType) {
    return PropCost;
}

}  // namespace tallygrid
