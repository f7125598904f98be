/*
 * Checks what a chest contains and how long it stays shut. The contents, with and without a key,
 * are settled by a weighted roll when the chest is constructed. The wait is worked out from a time
 * passed in, so no clock is needed.
 */
#include "game/progress/adventure_box.h"

#include <gmock/gmock.h>

#include "engine/platform/random.h"

namespace tallygrid {
namespace {

const DateTime Noon(2025, 3, 10, 12);

// Fixes the wait at 3600 seconds and the gold tiers at 10, 20 and 30, leaving the rest to the
// test.
AdventureBoxData Kind(std::vector<int> diamonds, std::vector<float> rates, std::vector<float> keyRates) {
    return {1, 3600, {10, 20, 30}, std::move(diamonds), std::move(rates), std::move(keyRates)};
}

TEST(AdventureBoxTest, OneRollPicksBothTiersByTheirRates) {
    random::Seed(1);
    // Both rate lists are read with the same roll. Below 60 it gives tier one, or tier two with a
    // key; from 60 on, tier two or three, but always tier three with a key. Separate rolls would
    // break this pairing.
    const AdventureBoxData kind = Kind({1, 2, 3}, {60, 30, 10}, {0, 60, 40});
    int counts[3] = {};
    for (int draw = 0; draw < 2000; ++draw) {
        const AdventureBox chest(kind, Noon);
        ++counts[chest.DiamondNum - 1];
        ASSERT_EQ(chest.GoldNum, chest.DiamondNum * 10);
        ASSERT_EQ(chest.GoldNum_Key, chest.GoldNum == 10 ? 20 : 30);
        ASSERT_EQ(chest.GoldNum_Key, chest.DiamondNum_Key * 10);
    }
    EXPECT_NEAR(counts[0], 1200, 80);
    EXPECT_NEAR(counts[2], 200, 50);
}

TEST(AdventureBoxTest, WithoutRatesOfItsOwnAKeyPaysTheSame) {
    random::Seed(1);
    for (int draw = 0; draw < 20; ++draw) {
        // The key rates point to tier three alone, but without ordinary rates the key amount
        // follows the ordinary one.
        const AdventureBox even(Kind({}, {}, {0, 0, 100}), Noon);
        EXPECT_EQ(even.GoldNum_Key, even.GoldNum);
        EXPECT_EQ(even.DiamondNum, 0);
    }
    // Rates need not add up to 100, and if all are zero the first tier is taken.
    EXPECT_EQ(AdventureBox(Kind({1, 2, 3}, {0, 0, 101}, {}), Noon).DiamondNum_Key, 3);
    EXPECT_EQ(AdventureBox(Kind({1, 2, 3}, {0, 0, 0}, {}), Noon).GoldNum, 10);
}

TEST(AdventureBoxTest, TheWaitCountsWholeSeconds) {
    AdventureBox chest(Kind({}, {}, {}), Noon);
    // Elapsed time is cut to 3599 whole seconds, so one remains.
    EXPECT_EQ(chest.GetLeftTime(Noon.AddSeconds(3599.9)), 1);
    chest.SpeedUp(600);
    EXPECT_EQ(chest.GetLeftTime(Noon.AddSeconds(3100)), -100);
    // Thirty days are 2,592,000,000 milliseconds, more than a 32-bit int holds; the result must
    // not wrap round to a positive wait.
    EXPECT_LT(chest.GetLeftTime(Noon.AddDays(30)), 0);
    chest.KeyClearOpenTime();
    EXPECT_EQ(chest.GetLeftTime(Noon), 0);
    EXPECT_TRUE(chest.WatchAds && chest.UseKey);
}

}  // namespace
}  // namespace tallygrid
