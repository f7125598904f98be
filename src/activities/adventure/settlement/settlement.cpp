/*
 * Values the chests and keys once, at construction, so that Pay can be called again after the
 * game's own list has been cleared.
 */
#include "activities/adventure/settlement/settlement.h"

#include "client/core/client.h"
#include "game/items/bag_module.h"
#include "game/progress/game_module.h"

namespace tallygrid {
namespace {

constexpr int DiamondsPerKey = 100;
constexpr int LockedValueDivisor = 5;

// Raises what has been paid to what is due and never takes back: after 200, a due 1000 adds 800,
// and a due 150 adds nothing.
void TopUp(ItemType type, int& paid, int due) {
    if (due <= paid) return;
    Client::Ins->Bag->AddItem(type, due - paid);
    paid = due;
}

}  // namespace

Settlement::Settlement(const std::vector<bool>& boxLockState) : _keys(Client::Ins->Bag->KeyCount()) {
    for (size_t index = 0; index < boxLockState.size(); ++index) {
        const ChestReward value = Client::Ins->Game->AdventureBoxList.at(index).Reward();
        // Each chest is divided by itself and rounds down, so a locked one with 99 gold gives 19.
        const int divisor = boxLockState[index] ? LockedValueDivisor : 1;
        _lockedChests += boxLockState[index];
        _full.Gold += value.Gold;
        _full.Diamond += value.Diamond;
        _recovery.Gold += value.Gold / divisor;
        _recovery.Diamond += value.Diamond / divisor;
    }
    // Counts every key, not just the spare ones.
    _recovery.Diamond += _keys * DiamondsPerKey;
}

int Settlement::SpareKeyDiamonds() const {
    return SpareKeys() * DiamondsPerKey;
}

void Settlement::Pay(ChestReward reward) {
    TopUp(ItemType::Gold, _paid.Gold, reward.Gold);
    TopUp(ItemType::Diamond, _paid.Diamond, reward.Diamond);
    Client::Ins->Game->ClearAllBoxAndKeyOnEnd();
}

}  // namespace tallygrid
