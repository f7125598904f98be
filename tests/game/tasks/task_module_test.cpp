/*
 * Checks the weekly tasks from event to reward. Each test writes its own task table and starts the
 * client on it; events then raise the progress, a finished task raises the count of waiting
 * rewards, and GetReward pays and lowers it. Restarts in between show what the save keeps, and the
 * last test lets the week run out.
 */
#include "game/tasks/task_module.h"

#include <gmock/gmock.h>

#include "game/tasks/task_checker.h"
#include "support/game_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int Week = 604800;

class WeeklyTaskTest : public GameFixture {
protected:
    struct Row {
        std::string Type;
        int Goal;
        RewardType Reward = RewardType::Both;
    };

    // Each task pays 100 coins, and 200 more to a VIP.
    void StartWith(const std::vector<Row>& rows) {
        // The first row of the real table is the pattern, so the columns that no test sets keep
        // usable values. It has to be taken before the table is cleared.
        JArray table = Tables["WeeklyTask"]["Values"].AsArray();
        const JToken model = table.First();
        table.Clear();
        for (const Row& row : rows) {
            // Each row needs a copy of its own, or setting a cell would change them all. The count
            // after adding gives IDs from 1, in the order of the rows.
            table.Add(model.Copy());
            const int id = table.Count();
            SetCell("WeeklyTask", id, "ID", id);
            SetCell("WeeklyTask", id, "TaskType", row.Type);
            SetCell("WeeklyTask", id, "TaskGoal", row.Goal);
            SetCell("WeeklyTask", id, "RewardType", row.Reward);
        }
        // Comes last, since the tasks are built from the table at the start.
        StartClient();
    }

    static TaskInfo& Weekly(int id) { return *Tasks()[id]; }
    // Counts tasks that have something left to take, not single rewards.
    static int RewardsWaiting() { return Tasks().WeeklyTaskNotifyMark.SubNotifyCount(); }

    static std::vector<int> PageOrder() {
        std::vector<int> ids;
        for (const TaskInfo* task : Tasks().GetDisplayTask()) ids.push_back(task->Data->ID);
        return ids;
    }
};

TEST_F(WeeklyTaskTest, EachTypeCountsItsOwnEventUpToItsGoal) {
    const std::pair<const char*, const ClientEvent*> types[] = {
        {"AnyPayment", &TaskModule::EventOnAnyPayment},
        {"CompleteHardestPuzzle", &TaskModule::EventOnCompleteHardPuzzle},
        {"CompleteJigsawPiece", &TaskModule::EventOnCompleteJigsawPiece},
        {"CompletePuzzle", &TaskModule::EventOnCompletePuzzle},
        {"EarnCoin", &TaskModule::EventOnEarnCoin},
        {"GameDuration", &TaskModule::EventOnGameDuration},
        {"HintJigsaw", &TaskModule::EventOnHintJigsaw},
        {"HintPuzzle", &TaskModule::EventOnHintPuzzle},
        {"PuzzleRepeatedly", &TaskModule::EventOnPuzzleRepeatedly},
        {"WatchedVideo", &TaskModule::EventOnWatchedVideo},
    };
    std::vector<Row> rows;
    for (const auto& [type, event] : types) rows.push_back({type, 2});
    StartWith(rows);

    int id = 0;
    for (const auto& [type, event] : types) {
        SCOPED_TRACE(type);
        event->Trigger(1);
        // Exactly 1 also proves that the events of the types before this one did not count here.
        EXPECT_EQ(Weekly(++id).ProgressStr(), "1/2");
        event->Trigger(1);
        // The third event goes past the goal of 2 and must change nothing, neither the progress
        // nor the saved number.
        event->Trigger(1);
        EXPECT_EQ(Weekly(id).State, TaskState::Completed);
        // No reward is taken in the loop, so the finished tasks add up to the current ID.
        EXPECT_EQ(RewardsWaiting(), id);
        EXPECT_EQ(SaveAfterFrame().Get(fmt::format("ModTask.Weekly.Stat.{}_2", type)).AsInt(), 2);
    }
}

// Reports a fixed progress that no event could have given, so it shows which checker is in use.
class HintPuzzleChecker : public TaskChecker {
public:
    int TaskProgress() const override { return 3; }
};

TEST_F(WeeklyTaskTest, ARegisteredCheckerGoesBeforeTheGamesOwn) {
    // Must come before the start, when the tasks get their checkers. No type is passed, so the
    // class name is what ties it to HintPuzzle.
    TaskChecker::RegisterCheckerClass<HintPuzzleChecker>();
    StartWith({{"HintPuzzle", 5}});
    EXPECT_EQ(Weekly(1).ProgressStr(), "3/5");
    EXPECT_TRUE(TaskChecker::CreateChecker<HintPuzzleChecker>(3)->Check());
}

TEST_F(WeeklyTaskTest, CoinsCountByAmountAndAnUnknownTypeNeverCompletes) {
    StartWith({{"EarnCoin", 50},
               {"EarnCoin", 80},
               {"Flying", 5},
               {"NullTask", 0},
               {"DefaultTask", 9},
               {"HintPuzzle", 0}});
    EXPECT_THAT(std::exchange(Log.Errors, {}), ElementsAre("TaskChecker Flying not found!"));
    // One amount serves both coin tasks: 70 is cut to the goal of 50 in the first and stands as 70
    // of 80 in the second.
    TaskModule::EventOnEarnCoin.Trigger(70);
    EXPECT_EQ(Weekly(1).ProgressStr(), "50/50");
    EXPECT_EQ(Weekly(2).ProgressStr(), "70/80");
    EXPECT_EQ(Weekly(3).ProgressStr(), "0/5");
    // DefaultTask is complete whatever its goal, and HintPuzzle has a goal of 0. NullTask also has
    // the goal 0 but does not complete.
    EXPECT_THAT(Tasks().GetCompletedTask(), ElementsAre(&Weekly(1), &Weekly(5), &Weekly(6)));
}

TEST_F(WeeklyTaskTest, ATaskIsRewardedOnceAllItsRewardsAreTaken) {
    StartWith({{"HintPuzzle", 1}, {"HintJigsaw", 0, RewardType::VIP}});
    bool wasRefused = false;
    // The task is not finished yet, so nothing is paid and the callback runs instead.
    Weekly(1).GetReward(false, [&] { wasRefused = true; });
    EXPECT_TRUE(wasRefused);

    TaskModule::EventOnHintPuzzle.Trigger();
    Weekly(1).GetReward(false);
    EXPECT_FALSE(Game().IsShowTaskRewardHintBubble);
    Relaunch();
    EXPECT_TRUE(Weekly(1).IsRewardNormalGet);
    // Task 1 still has its VIP part to give, and task 2 was finished from the start with its goal
    // of 0.
    EXPECT_EQ(RewardsWaiting(), 2);

    Weekly(1).GetReward(true);
    Weekly(2).GetReward(false);
    EXPECT_EQ(RewardsWaiting(), 0);
    Relaunch();
    EXPECT_EQ(Tasks().GetRewardedTask().size(), 2);
    // The starting 200, then 100 and 200 from task 1 and 100 from task 2.
    EXPECT_EQ(Amount(ItemType::Gold), 600);
    EXPECT_THAT(GameUi->Flights,
                ElementsAre(Pair(ItemType::Gold, 100), Pair(ItemType::Gold, 200), Pair(ItemType::Gold, 100)));
}

TEST_F(WeeklyTaskTest, ThePageListsFirstWhatThePlayerCanTake) {
    StartWith({{"HintPuzzle", 9},
               {"HintPuzzle", 0},
               {"HintPuzzle", 0, RewardType::VIP},
               {"HintPuzzle", 0},
               {"HintPuzzle", 0, RewardType::VIP},
               {"HintPuzzle", 0}});
    Weekly(2).GetReward(false);
    Weekly(5).GetReward(false);
    // Tasks 4 and 6 can be taken in full, 3 is for VIPs, 2 has only its VIP part left and 1 is
    // unfinished. Task 5 is fully taken and leaves the page. Becoming a VIP moves 3 to the front.
    EXPECT_THAT(PageOrder(), ElementsAre(4, 6, 3, 2, 1));
    Player().GetWeekLyVip();
    EXPECT_THAT(PageOrder(), ElementsAre(3, 4, 6, 2, 1));
}

TEST_F(WeeklyTaskTest, AfterSevenDaysEverythingStartsOver) {
    StartWith({{"HintPuzzle", 1}, {"HintJigsaw", 1, RewardType::VIP}});
    TaskModule::EventOnHintPuzzle.Trigger();
    TaskModule::EventOnHintJigsaw.Trigger();
    Weekly(1).GetReward(false);
    Weekly(2).GetReward(false);

    // One second is left after this and the short run, which shows that nothing resets early.
    Skip(Week - 2);
    RunFor(1);
    EXPECT_EQ(Tasks().WeeklyTaskLeftTime, 1);
    EXPECT_EQ(Weekly(2).State, TaskState::Rewarded);
    RunFor(1.2f);
    EXPECT_EQ(Tasks().WeeklyTaskLeftTime, Week);
    // Read without quitting, so the new week must reach the save as it begins. Otherwise a crash
    // could bring the old one back.
    EXPECT_EQ(ReadSave().Get("ModTask.WeeklyTaskOpenTime").AsLong(), Tasks().WeeklyTaskOpenTime);
    EXPECT_THAT(PageOrder(), ElementsAre(1, 2));
    EXPECT_EQ(RewardsWaiting(), 0);
    EXPECT_FALSE(Weekly(1).IsRewardNormalGet);
    EXPECT_TRUE(Game().IsShowTaskRewardHintBubble);

    // The renewed tasks must still hear their events, and only once: a listener left from the old
    // week would be a second count.
    TaskModule::EventOnHintJigsaw.Trigger();
    EXPECT_EQ(Weekly(2).Progress(), 1);
    EXPECT_EQ(RewardsWaiting(), 1);

    QuitGame();
    Skip(2.5 * Week);
    StartClient();
    RunFrames();
    EXPECT_EQ(Weekly(2).State, TaskState::Doing);
    // After two and a half weeks away the new week starts at the return. Counting on from the old
    // one would leave only half.
    EXPECT_EQ(Tasks().WeeklyTaskLeftTime, Week);
}

}  // namespace
}  // namespace tallygrid
