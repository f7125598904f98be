/*
 * Gives the season scenarios chests with known contents, lets time pass for them, and compares the
 * purse and the chests with the save file. Tests launch first, since chests go straight into the
 * running game's progress.
 */
#include "play/chest_fixture.h"

#include <algorithm>

namespace tallygrid {

void ChestFixture::LaunchAtChestRow() {
    LaunchInSeason();
    Progress().AdventureKeyGuideState = 2;
}

void ChestFixture::GiveChest(int kind, float waitSeconds, ChestReward reward) {
    AdventureBox& chest = Progress().AdventureBoxList.emplace_back(kind);
    chest.OpenTime = waitSeconds;
    chest.GoldNum = reward.Gold;
    chest.DiamondNum = reward.Diamond;
    // A reward of 400 coins becomes 800 with a key.
    chest.GoldNum_Key = 2 * reward.Gold;
    chest.DiamondNum_Key = 2 * reward.Diamond;
    GameModule::EventOnRefreshAdventureBox.Trigger();
}

void ChestFixture::StayAway(double seconds) {
    Game().SetPaused(true);
    // The clock jumps while the game is paused, so the time counts as absence.
    Game().MoveClock(seconds);
    Game().SetPaused(false);
    Wait(1.5);
    if (IsShown("CloseAdvert")) Tap("CloseAdvert");
}

void ChestFixture::TapTwice(std::string_view path) {
    // Looked up beforehand, as the first tap may take the object away.
    const Vec2 place = CenterOf(path);
    Tap(path);
    Game().Tap(place);
}

void ChestFixture::ExpectSavedPurse(int coins, int diamonds, int keys) {
    EXPECT_EQ(Saved(ItemType::Gold), coins);
    EXPECT_EQ(Saved(ItemType::Diamond), diamonds);
    EXPECT_EQ(Saved(ItemType::Key_AdventureBox), keys);
}

std::string ChestFixture::ZoneSuffix(std::string_view zone) {
    if (zone == "UTC") return "";
    std::string suffix = "-" + std::string(zone);
    // Asia/Tokyo becomes -Asia-Tokyo, since a slash would split a file name.
    std::ranges::replace(suffix, '/', '-');
    return suffix;
}

int ChestFixture::SavedChests() const {
    return SaveFile().Get("ModGame.AdventureBoxList").OptArray().Count();
}

}  // namespace tallygrid
