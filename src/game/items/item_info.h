#pragma once

#include <optional>
#include <vector>

#include "framework/json/j_array.h"
#include "game/items/item_data.h"

namespace tallygrid {

// An item and an amount of it. `Data` is null when it was made from an ID that the catalogue lacks.
struct ItemInfo {
    // At the amount that a new player has.
    explicit ItemInfo(int itemID);
    ItemInfo(int itemID, int amount);
    ItemInfo(const ItemData& data, int amount) : Data(&data), Amount(amount) {}

    const ItemData* Data;
    int Amount;
};

// An entry of the bag. A change asks for a save and tells the currency bar, which animates it when
// `isPlayAni` is set. The diamonds' `Amount` is that of their last change: for what has refilled since, ask
// `PlayerModule::GetStamina`.
struct BagItemInfo : ItemInfo {
    using ItemInfo::ItemInfo;

    // False, and nothing changes, for 0 and for a payment that the stock cannot cover.
    bool ChangeAmount(int delta, bool isPlayAni);
    // Keeps the amount between 0 and the item's cap.
    void SetAmount(int amount, bool isPlayAni);
    void Use(int amount, const Args& args, const std::function<void(bool)>& onDone) const;

    JObject ToJson() const;
};

// An amount to be paid.
struct RewardItemInfo : ItemInfo {
    using ItemInfo::ItemInfo;
    explicit RewardItemInfo(const ItemInfo& item) : ItemInfo(item) {}

    // [[ID, amount], ...]
    static JArray EncodeListParam(const std::vector<RewardItemInfo>& rewards);

    // What the bag holds of the item.
    int NowAmount() const;
    void OnUIGet() const;

    // The item that this reward stands in for.
    std::optional<ItemInfo> OriginItem;
};

}  // namespace tallygrid
