#pragma once

#include "game/items/item_type.h"
#include "game/progress/content_rows.h"

namespace tallygrid {

// The coins or diamonds that a normal, picture or challenge level pays.
struct LevelReward {
    static LevelReward Of(const LevelData& level, bool isFirstWin);

    ItemType Type = ItemType::Diamond;
    int Amount = 0;
};

constexpr bool IsChest(AdventureRewardType reward) {
    return reward >= AdventureRewardType::Small && reward <= AdventureRewardType::Super;
}

// What an adventure level pays this player, who may have had the adverts removed.
AdventureRewardType AdventureRewardOf(const LevelData& level);

}  // namespace tallygrid
