#include "activities/adventure/settlement/reward_amounts.h"

#include "engine/graphics/text.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

void ShowAmount(SceneObject& group, int amount) {
    group.SetActive(amount > 0);
    group.GetComponentInChildren<Text>()->SetText("x" + std::to_string(amount));
}

}  // namespace

void RewardAmounts::Show(ChestReward reward) {
    ShowAmount(*_gold, reward.Gold);
    ShowAmount(*_diamond, reward.Diamond);
}

void RewardAmounts::Bind(Binder& bind) {
    bind.Field("Gold", _gold);
    bind.Field("Diamond", _diamond);
}

}  // namespace tallygrid
