#pragma once

#include <memory>
#include <vector>

#include "client/core/base_module.h"
#include "framework/util/ordered_map.h"
#include "game/items/item_data.h"

namespace tallygrid {

// The catalogue of items, read from the table "Item". It saves nothing. Lookups give null for what it lacks,
// and lists are in table order.
class ItemModule : public BaseModule {
public:
    void Init(const JsonLiteDB& db, const JObject& json, Action cb) override;

    const ItemData* operator[](int itemID) const;
    const ItemData* FindItemByType(ItemType type) const;
    std::vector<const ItemData*> GetItems(ItemType type) const;
    std::vector<const ItemData*> GetItems() const;

    // In coins.
    static int GetBuyPropCost(ItemType type);

private:
    OrderedMap<int, std::unique_ptr<ItemData>> _itemList;
};

}  // namespace tallygrid
