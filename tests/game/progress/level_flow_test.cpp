/*
 * Follows levels from suggestion through start to completion, and the grace period of a new
 * player. Suggestions depend on completed levels, stamina and table values; completing a whole
 * range unlocks the next. The tests set progress directly on the level records rather than
 * playing, and read the outcome from events, analytics calls, the log and the save.
 */
#include <gmock/gmock.h>

#include "game/progress/game_module.h"
#include "support/game_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LevelFlowTest : public GameFixture {
protected:
    static void Complete(int level) { Game().GetLevelInfo(level)->isCompleted = true; }
    static int Suggestion(int puzzle) { return Game().GetRandomLevelCanPlayByPuzzleID(puzzle); }

    // The analytics events of one start.
    std::vector<std::string> Start(int level, LevelType type) {
        // Drops calls from earlier starts, so the result holds the events of this one alone.
        Host->Calls.clear();
        Game().InitLevel(level, type);
        std::vector<std::string> events;
        for (const RecordingHost::Record& call : Host->Calls) {
            if (call.Function == HostFunction::ReportEvent) events.push_back(call.Args[0].AsString());
        }
        return events;
    }
};

TEST_F(LevelFlowTest, ANewPlayerIsLedThroughTheFirstLevelsUntilTheLastIsWon) {
    StartClient();
    EXPECT_EQ(Suggestion(1), 52);
    // While a new player is led, the suggestion is a fixed level whichever puzzle is asked for.
    // Completing 83 ends this even with 42 still open, and puzzle 2 then offers its first level,
    // 106.
    Complete(52);
    EXPECT_EQ(Suggestion(2), 42);
    Complete(83);
    EXPECT_EQ(Suggestion(2), 106);
}

TEST_F(LevelFlowTest, TheCheapestEasiestLevelIsSuggestedElseAStartedOne) {
    const struct { int ID, Consume, Difficulty; } open[] = {{1, 2, 4}, {2, 3, 1}, {3, 2, 2}, {4, 5, 3}};
    for (const auto& level : open) {
        SetCell("Level", level.ID, "Consume", level.Consume);
        SetCell("Level", level.ID, "Difficulty", level.Difficulty);
    }
    StartClient();
    // Leaves levels 1 to 4 as the open ones of puzzle 1, so the choice rests on the values above.
    for (int level = 5; level <= 105; ++level) Complete(level);

    // With 3 stamina, levels 1, 2 and 3 can be paid for. Levels 1 and 3 cost least, and 3 is the
    // easier. Level 4 is already started but costs 5, so it has to wait.
    Player().ChangeStamina(-47);
    Game().GetLevelInfo(4)->isResolving = true;
    EXPECT_EQ(Suggestion(1), 3);
    // At 0 stamina nothing can be paid for, and the started level 4 is suggested. Once that is
    // completed too, the answer is level 2, the easiest one left.
    Player().ChangeStamina(-3);
    EXPECT_EQ(Suggestion(1), 4);
    Complete(4);
    EXPECT_EQ(Suggestion(1), 2);
    // A puzzle with no open level answers with level 1, so the result may lie outside the puzzle
    // asked for.
    Game().CompleteAllLevelByPuzzleIndex(2);
    EXPECT_EQ(Suggestion(2), 1);
}

TEST_F(LevelFlowTest, AStartIsReportedAndSavedInItsFrame) {
    SetCell("Level", 7, "Difficulty", 3);
    StartClient();
    EXPECT_THAT(Start(7, LevelType::Normal), ElementsAre("Level_Start", "Level_Start_medium"));
    EXPECT_TRUE(SaveAfterFrame().Get("ModGame.LevelInfo.7.isResolving").AsBool());
    // The level is already marked as started, so the first-start event is left out and the
    // difficulty event alone is repeated.
    EXPECT_THAT(Start(7, LevelType::Normal), ElementsAre("Level_Start_medium"));

    EXPECT_THAT(Start(2, LevelType::Picture), ElementsAre("ActivityLevel_Start", "Level_Start_soeasy"));
    // Challenge level 2 still counts as a first start after Picture level 2, so the two types keep
    // separate progress.
    EXPECT_THAT(Start(2, LevelType::Challenge), ElementsAre("ActivityLevel_Start", "Level_Start_soeasy"));
    EXPECT_THAT(Start(2, LevelType::Adventure),
                ElementsAre("ActivityAdventureLevel_Start", "Level_Start_soeasy"));
    EXPECT_EQ(Game().CurrentLevelData, Game().GetActivityAdventureLevelData(2));

    // There is no such level: nothing is reported and the current data becomes null, but the type
    // has changed, so code that reads both must check the data.
    EXPECT_THAT(Start(5, LevelType::Picture), IsEmpty());
    EXPECT_EQ(Game().CurrentLevelData, nullptr);
    EXPECT_EQ(Game().CurrentLevelType, LevelType::Picture);
}

TEST_F(LevelFlowTest, CompletingARangeUnlocksTheNextOne) {
    StartClient();
    const auto& unlocks = Watch(GameModule::EventOnUnlockPuzzle);
    const auto& pages = Watch(GameModule::EventOnRefreshPro);

    Game().CompleteAllLevelByPuzzleIndex(1);
    EXPECT_TRUE(Game().CheckPuzzleFinish(1) && Game().GetPuzzleInfo(2)->IsUnlock);
    EXPECT_FALSE(Game().CheckPuzzleFinish(2));
    Game().CompleteAllLevelByPuzzleIndex(2);
    // Finishing puzzle 2 raises no event, as there is no third puzzle to unlock.
    ASSERT_EQ(unlocks.size(), 1);
    EXPECT_EQ(unlocks[0].Get<int>(0), 2);

    Game().CompleteAllLevelByProIndex(1);
    Game().GetActivityProLevelInfo(31)->isCompleted = true;
    EXPECT_TRUE(Game().CheckProFinish(1) && Game().GetActivityProInfo(2)->IsUnlock);
    EXPECT_EQ(pages.size(), 1);
    EXPECT_EQ(Game().GetRandomLevelCanPlayByProID(2), 32);
    // Both puzzles with 105 levels each, the 30 of the first Pro range and level 31 make 241.
    EXPECT_EQ(Game().GetCompletedLevelNum(), 241);
    // An unknown puzzle throws and is not simply reported as unfinished.
    EXPECT_THROW(Game().CheckPuzzleFinish(3), std::invalid_argument);
}

TEST_F(LevelFlowTest, LevelOneStandsInForAMissingLevel) {
    // Starting at 16, the range runs to level 29, which has no row. Level 1 fills the gap, so the
    // list keeps its length and holds no null, and the error names the place.
    SetCell("Activity_Adventure", 2, "LevelStartID", 16);
    StartClient();
    EXPECT_EQ(Game().GetLevelInfoByActivityAdventureID(2).back()->LevelIndex, 1);
    EXPECT_THAT(std::exchange(Log.Errors, {}), ElementsAre("关卡数据配置出错！！！ 活动挑战:2 关卡:29"));
}

TEST_F(LevelFlowTest, TheGraceEndsForGoodAfterFourLevels) {
    StartClient();
    Game().AddPlayNum(3);
    EXPECT_TRUE(Game().IsNewPlayer());
    Game().AddPlayNum(1);
    EXPECT_FALSE(Game().IsNewPlayer());
    // The end of the grace is saved, so a restart does not bring it back.
    Relaunch();
    EXPECT_FALSE(Game().IsNewPlayer());
}

TEST_F(LevelFlowTest, TheGraceEndsAfterFourMinutesOfOneRun) {
    StartClient();
    Skip(200);
    // The time counts per run: the 200 seconds before this are forgotten, and 200 + 40 in the new
    // run reach the 240.
    Relaunch();
    Skip(200);
    EXPECT_TRUE(Game().IsNewPlayer());
    Skip(40);
    EXPECT_FALSE(Game().IsNewPlayer());
}

}  // namespace
}  // namespace tallygrid
