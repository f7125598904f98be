/*
 * Changes the bag of a started client and checks the effect on amounts, log, events and save.
 * Table cells and the save are prepared before StartClient, which reads them. Relaunching shows
 * what was really stored.
 */
#include "game/items/bag_module.h"

#include <gmock/gmock.h>

#include "support/game_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using BagTest = GameFixture;

TEST_F(BagTest, OnlyACoveredChangeIsMadeSavedAndAnnounced) {
    SetCell("Item", 1, "MaxAmount", 205);
    StartClient();
    const auto& refreshes = Watch(GameModule::EventOnRefreshCoin);
    BagItemInfo& coins = *Bag().AcquireItemInfo(ItemType::Gold);

    EXPECT_FALSE(coins.ChangeAmount(0, true));
    // The bag starts with 200 gold, so taking 201 is refused whole. Like a change of 0, it leaves
    // no save and no event.
    EXPECT_FALSE(coins.ChangeAmount(-201, true));
    EXPECT_FALSE(SaveAfterFrame());
    EXPECT_TRUE(refreshes.empty());

    EXPECT_TRUE(coins.ChangeAmount(10, true));
    // 205 + 2147483647 would overflow an int, so the sum stops at the largest int with a warning,
    // and the item's maximum then cuts it back to 205. As the amount stays the same, no refresh is
    // raised.
    EXPECT_TRUE(coins.ChangeAmount(std::numeric_limits<int>::max(), true));
    EXPECT_THAT(std::exchange(Log.Warnings, {}),
                ElementsAre("Item 1: 205 and 2147483647 more add up to 2147483852, and stop at 2147483647"));
    EXPECT_EQ(SaveAfterFrame().Get("ModBag.1.Amount").AsInt(), 205);
    // A negative amount is stored as 0, and the flag given here travels with the event.
    coins.SetAmount(-5, false);
    ASSERT_EQ(refreshes.size(), 2);
    EXPECT_TRUE(refreshes[0].Get<bool>(0));
    EXPECT_FALSE(refreshes[1].Get<bool>(0));

    Relaunch();
    EXPECT_EQ(Amount(ItemType::Gold), 0);
}

TEST_F(BagTest, SavedAmountsAreTakenAsTheyAreAndUnknownItemsNotedAndDropped) {
    SetCell("Item", 3, "MaxAmount", 5);
    // Item 3 is saved above its maximum of 5, yet its 8 is kept on loading. Item 9 has no table
    // row and is dropped.
    WriteSave(R"({"ModBag": {"9": {"Amount": 1}, "3": {"Amount": 8}}})");
    StartClient();
    Bag().AddItem(8, 1);
    EXPECT_THAT(std::exchange(Log.Errors, {}), ElementsAre(HasSubstr("ModBag.9: there is no item 9"),
                                                           HasSubstr("kept as"), "Item 8 not exist !"));
    EXPECT_EQ(Bag().ToJsonValue().ToString(), R"({"3":{"Amount":8},"1":{"Amount":200},"2":{"Amount":50}})");
}

TEST_F(BagTest, APropCostsNinetyCoinsWhateverTheCount) {
    // One purchase of three keys costs 90 and leaves 89, one coin short of a second, which then
    // changes nothing.
    SetCell("Item", 1, "InitAmount", 179);
    StartClient();
    EXPECT_TRUE(Bag().BuyProp(ItemType::Key_AdventureBox, 3));
    EXPECT_FALSE(Bag().BuyProp(ItemType::Key_AdventureBox, 3));
    EXPECT_EQ(Amount(ItemType::Gold), 89);
    EXPECT_EQ(Amount(ItemType::Key_AdventureBox), 3);
}

TEST_F(BagTest, ARewardMakesTheEntryThatItNeeds) {
    StartClient();
    // Without an entry for item 3, a reward of 0 must not create one, while the reward of 2 below
    // does.
    Bag().RemoveItem(3);
    Bag().ApplyItemAmount({RewardItemInfo(3, 0)});
    EXPECT_EQ(Bag()[3], nullptr);

    const std::vector rewards{RewardItemInfo(3, 2), RewardItemInfo(1, 50)};
    Bag().ApplyItemAmount(rewards);
    EXPECT_EQ(rewards[0].NowAmount(), 2);
    // NowAmount is the total after the award, 200 + 50, whereas the encoded list keeps the 50
    // awarded.
    EXPECT_EQ(rewards[1].NowAmount(), 250);
    EXPECT_EQ(RewardItemInfo::EncodeListParam(rewards).ToString(), "[[3,2],[1,50]]");
}

}  // namespace
}  // namespace tallygrid
