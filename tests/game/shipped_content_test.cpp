/*
 * Runs the game on the tables and products that the build made instead of the fixture's own, to
 * catch content that the code cannot work with. The constructor swaps both in, and each test then
 * calls StartClient, which must come after the swap for the modules to read them.
 */
#include <gmock/gmock.h>

#include "client/purchase/iap_module.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "support/game_fixture.h"

namespace tallygrid {
namespace {

// Taken before any fixture points the game at a folder of its own.
const std::filesystem::path BuiltAssets = device::AssetsFolder();

// The game's modules, started on the tables and products that the build made.
class ShippedContent : public GameFixture {
protected:
    // A file that is absent makes value() throw, so the test fails at once instead of passing on
    // the fixture's tables.
    ShippedContent() {
        Tables = JObject::Parse(files::ReadIfExists(BuiltAssets / "Data.json").value());
        Products = JArray::Parse(files::ReadIfExists(BuiltAssets / "OfflineIAP.json").value());
    }
};

TEST_F(ShippedContent, ANewPlayerFinishesTheFirstLevelsOnTheStartingDiamonds) {
    ASSERT_TRUE(StartClient().Inited());
    for (const int expected : Game().LevelSelectList) {
        // The pick is random by name, but for a new player it must follow LevelSelectList one by
        // one.
        const int level = Game().GetRandomLevelCanPlayByPuzzleID(1);
        ASSERT_EQ(level, expected);
        const int cost = Game().GetLevelData(level)->Consume;
        // Nothing is refilled between levels, so the costs of the whole list together must fit
        // into the starting stamina.
        ASSERT_GE(Player().GetStamina(), cost) << "level " << level;
        Player().ChangeStamina(-cost);
        // Winning the level is what moves the next pick on; without it the same level would come
        // again.
        Game().GetLevelInfo(level)->isCompleted = true;
    }
}

TEST_F(ShippedContent, EveryTaskCountsAndEveryProductIsOnSale) {
    ASSERT_TRUE(StartClient().Inited());
    RunFrames();

    const int taskCount = Tables["WeeklyTask"]["Values"].Count();
    // Task IDs must run from 1 without a gap, or a lookup here finds no task.
    for (int id = 1; id <= taskCount; ++id) {
        EXPECT_EQ(Tasks()[id]->ProgressStr(), fmt::format("0/{}", Tasks().GetTaskData(id)->TaskGoal));
    }
    // Each deed once, and 7 coins: a task whose type hears none of them stays at 0.
    constexpr int Coins = 7;
    for (const ClientEvent* deed :
         {&TaskModule::EventOnCompletePuzzle, &TaskModule::EventOnAnyPayment, &TaskModule::EventOnHintPuzzle,
          &TaskModule::EventOnCompleteJigsawPiece, &TaskModule::EventOnGameDuration,
          &TaskModule::EventOnHintJigsaw, &TaskModule::EventOnPuzzleRepeatedly,
          &TaskModule::EventOnWatchedVideo, &TaskModule::EventOnCompleteHardPuzzle})
        deed->Trigger();
    // Coins are counted by amount, so this event carries one, while the others count as a single
    // deed.
    TaskModule::EventOnEarnCoin.Trigger(Coins);
    for (int id = 1; id <= taskCount; ++id) {
        const TaskData& task = *Tasks().GetTaskData(id);
        // Progress stops at the goal, so a coin task with a goal under 7 would fail here.
        const int done = task.TaskType == "EarnCoin" ? Coins : 1;
        EXPECT_EQ(Tasks()[id]->ProgressStr(), fmt::format("{}/{}", done, task.TaskGoal)) << task.Title;
    }
    const IAPModule& shop = *Client::Ins->IAP;
    // A product that the shop turned down would make its list shorter than the file.
    ASSERT_EQ(std::ssize(shop.GetProductList()), Products.Count());
    EXPECT_EQ(shop.FindProduct(ProductType::Diamond, 1)->AmountOf(ItemTypeIAP::Diamond), 300);
    EXPECT_EQ(shop.FindProduct(ProductType::SuperGift)->AmountOf(ItemTypeIAP::RemoveADS), 1);
    EXPECT_EQ(shop.FindProduct(ProductType::Lack, 2)->LocalPrice(), "$2.99");
}

}  // namespace
}  // namespace tallygrid
