#pragma once

#include <functional>
#include <string>

#include "framework/util/args.h"
#include "game/items/item_type.h"

namespace tallygrid {

class TableRow;
struct BagItemInfo;
struct RewardItemInfo;

// The definition of an item: one row of the table "Item". A kind of item that behaves in a way of its own is
// a subclass, which `MakeItem` in item_module.cpp picks by the type.
class ItemData {
public:
    explicit ItemData(const TableRow& row);
    virtual ~ItemData() = default;

    // The item's entry in the bag, or null.
    BagItemInfo* MyInfo() const;
    int NowAmount() const;
    bool ChangeAmount(int delta) const;

    // Pays a reward into the bag.
    virtual void Sync(int amount) const;
    virtual void OnUIGet(const RewardItemInfo&) const {}
    // Tells `onDone` whether the item was used. A plain item has no use.
    virtual void OnUse(int amount, const Args& args, const std::function<void(bool)>& onDone) const;

    int ID;
    tallygrid::ItemType ItemType;
    int InitAmount;
    // No cap when 0 or less.
    int MaxAmount;
    std::string Name;
    float ItemParam;
    int UnlockLevel;
};

}  // namespace tallygrid
