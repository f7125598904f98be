/*
 * Changes stock and spreads the news. `ChangeAmount` checks the sum and passes it to `SetAmount`,
 * which limits it, asks for a save and triggers the event for coins or stamina. For diamonds the
 * true stock is the player's stamina, read before the change and written back after it.
 */
#include "game/items/item_info.h"

#include <algorithm>
#include <limits>

#include "client/core/client.h"
#include "engine/platform/log.h"
#include "game/items/bag_module.h"
#include "game/items/item_module.h"
#include "game/player/player_module.h"
#include "game/progress/game_events.h"

namespace tallygrid {

ItemInfo::ItemInfo(int itemID) : ItemInfo(itemID, 0) {
    if (Data) Amount = Data->InitAmount;
}

ItemInfo::ItemInfo(int itemID, int amount) : Data((*Client::Ins->Item)[itemID]), Amount(amount) {}

bool BagItemInfo::ChangeAmount(int delta, bool isPlayAni) {
    // Diamonds refill as stamina, without the bag hearing of it.
    const bool isStamina = Data->ItemType == ItemType::Diamond;
    const int held = isStamina ? Client::Ins->Player->GetStamina() : Amount;
    // Added in 64 bits, because a large stock plus a reward can exceed an int.
    const std::int64_t sum = std::int64_t{held} + delta;
    if (delta == 0 || sum < 0) return false;

    constexpr int Most = std::numeric_limits<int>::max();
    if (sum > Most)
        log::Warning("Item {}: {} and {} more add up to {}, and stop at {}", Data->ID, held, delta, sum,
                     Most);
    // Brings a stale amount up to date before the comparison in `SetAmount`. With 3 stored, 5 held
    // and a delta of -2, the new 3 would otherwise look like no change and skip the save.
    Amount = held;
    SetAmount(static_cast<int>(std::min<std::int64_t>(sum, Most)), isPlayAni);
    if (isStamina) Client::Ins->Player->SetStamina(Amount, isPlayAni);
    return true;
}

void BagItemInfo::SetAmount(int amount, bool isPlayAni) {
    const int previous = Amount;
    Amount = Data->MaxAmount > 0 ? std::clamp(amount, 0, Data->MaxAmount) : std::max(amount, 0);
    // A full stock stays silent: at a cap of 10, adding 5 neither saves nor triggers an event.
    if (Amount == previous) return;

    Client::Ins->Save();
    if (Data->ItemType == ItemType::Gold) {
        GameEvents::EventOnRefreshCoin.Trigger(isPlayAni);
    } else if (Data->ItemType == ItemType::Diamond && isPlayAni) {
        GameEvents::EventOnRefreshStamina.Trigger(true, previous);
    }
}

void BagItemInfo::Use(int amount, const Args& args, const std::function<void(bool)>& onDone) const {
    // Checks the stock but deducts nothing here.
    if (Amount >= amount) {
        Data->OnUse(amount, args, onDone);
    } else if (onDone) {
        onDone(false);
    }
}

JObject BagItemInfo::ToJson() const {
    return {{"Amount", Amount}};
}

JArray RewardItemInfo::EncodeListParam(const std::vector<RewardItemInfo>& rewards) {
    return JArray::From(rewards, [](const RewardItemInfo& reward) {
        return JArray{reward.Data->ID, reward.Amount};
    });
}

int RewardItemInfo::NowAmount() const {
    // Asking can add a missing entry to the bag, at its initial amount.
    return Client::Ins->Bag->AcquireItemInfo(Data->ID)->Amount;
}

void RewardItemInfo::OnUIGet() const {
    (OriginItem ? OriginItem->Data : Data)->OnUIGet(*this);
}

}  // namespace tallygrid
