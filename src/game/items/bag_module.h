#pragma once

#include <vector>

#include "client/core/base_module.h"
#include "client/core/client_event.h"
#include "client/core/saved_part.h"
#include "framework/util/ordered_map.h"
#include "game/items/item_info.h"

namespace tallygrid {

// What the player owns of each item, saved as "ModBag". Every payment and reward goes through an entry of the
// bag. Lookups give null for what it lacks, and lists are in the order in which the entries were made.
class BagModule : public BaseModule {
public:
    static inline const ClientEvent ItemAmountChange;

    void Init(const JsonLiteDB& db, const JObject& json, Action cb) override;
    std::string ToJsonKey() override { return "ModBag"; }
    JObject ToJsonValue() override;

    // The entry, made when it is missing. Null only when the catalogue has no such item.
    BagItemInfo* AcquireItemInfo(ItemType type);
    BagItemInfo* AcquireItemInfo(int itemID);

    BagItemInfo* operator[](int itemID) { return _itemList.Find(itemID); }
    BagItemInfo* FindItemByType(ItemType type);
    std::vector<BagItemInfo*> GetItems(ItemType type);
    std::vector<BagItemInfo*> GetItems() { return _itemList.Values(); }

    int KeyCount() { return AcquireItemInfo(ItemType::Key_AdventureBox)->Amount; }

    // Animated by type, not animated by ID.
    void AddItem(ItemType type, int amount);
    void AddItem(int itemID, int amount);
    void ApplyItemAmount(const std::vector<RewardItemInfo>& rewards);
    void RemoveItem(int itemID) { _itemList.Remove(itemID); }
    // Charges the prop's price once, whatever the count. False when the coins do not cover it.
    bool BuyProp(ItemType type, int count);

private:
    void ReadEntry(std::optional<int> itemID, const SavedPart& saved);

    OrderedMap<int, BagItemInfo> _itemList;
};

}  // namespace tallygrid
