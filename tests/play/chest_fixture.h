#pragma once

#include "play/season_fixture.h"

namespace tallygrid {

// A running season on the activity page, for scenarios with chests of known contents.
class ChestFixture : public SeasonFixture {
protected:
    // The player holds 200 coins and 50 diamonds, and has seen the key guide.
    void LaunchAtChestRow();
    // Won now, whether or not a slot is free. A key would double its reward.
    void GiveChest(int kind, float waitSeconds, ChestReward reward);
    // Leaves the game in the background for so long, and lets the countdowns tick once.
    void StayAway(double seconds);
    // Taps, and taps the same place again at once.
    void TapTwice(std::string_view path);
    void ExpectSavedPurse(int coins, int diamonds, int keys);
    int SavedChests() const;
    // For the names of pictures taken in a time zone other than UTC.
    static std::string ZoneSuffix(std::string_view zone);
};

}  // namespace tallygrid
