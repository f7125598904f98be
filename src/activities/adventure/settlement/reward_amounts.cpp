/*
 * Writes a reward's gold and diamonds as "x" and the number, each into the first text found within
 * its own group.
 */
#include "activities/adventure/settlement/reward_amounts.h"

#include "engine/graphics/text.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

// The text is set even for a hidden group, so no old amount is left in it when it next appears.
void ShowAmount(SceneObject& group, int amount, bool isShown) {
    group.SetActive(isShown);
    group.GetComponentInChildren<Text>()->SetText("x" + std::to_string(amount));
}

}  // namespace

void RewardAmounts::Show(ChestReward reward) {
    ShowAmount(*_gold, reward.Gold, reward.Gold > 0);
    ShowAmount(*_diamond, reward.Diamond, reward.Diamond > 0);
}

void RewardAmounts::ShowBoth(ChestReward reward) {
    ShowAmount(*_gold, reward.Gold, true);
    ShowAmount(*_diamond, reward.Diamond, true);
}

void RewardAmounts::Bind(Binder& bind) {
    bind.Field("Gold", _gold);
    bind.Field("Diamond", _diamond);
}

}  // namespace tallygrid
