/*
 * Works out what a win pays from the level's data: a repeat win gets one diamond, whatever the
 * first win was worth.
 */
#include "puzzle/results/level_reward.h"

#include "client/core/client.h"
#include "game/progress/game_module.h"

namespace tallygrid {

LevelReward LevelReward::Of(const LevelData& level, bool isFirstWin) {
    if (!isFirstWin) return {ItemType::Diamond, 1};
    return {static_cast<ItemType>(level.RewardID), level.RewardAmount};
}

AdventureRewardType AdventureRewardOf(const LevelData& level) {
    return Client::Ins->Game->IsNoADS ? level.AdventureReward_IAP : level.AdventureReward;
}

}  // namespace tallygrid
