/*
 * Checks the task page: claiming rewards, the part of them kept for VIP players, and the
 * countdown. The fixture launches the game and opens the page, so each test starts there. Deeds
 * are raised as client events instead of being played, and the rows are then read and tapped by
 * their title.
 */
#include "client/core/client.h"
#include "engine/graphics/text.h"
#include "game/player/player_module.h"
#include "game/tasks/task_module.h"
#include "play/play_fixture.h"
#include "screens/widgets/countdown_text.h"

namespace tallygrid {
namespace {

class WeeklyTasks : public PlayFixture {
protected:
    WeeklyTasks() {
        LaunchAtHome();
        OpenPage();
    }

    void OpenPage() {
        Tap("TabTasks");
        Wait(1);
    }
    static void Repeat(const ClientEvent& deed, int times) {
        for (int i = 0; i < times; ++i) deed.Trigger();
    }

    // Every row has the same path, so the one with this title gets a name of its own.
    std::string Row(const std::string& title) {
        // Each call renames all rows, so one called "Wanted" for an earlier title goes back to
        // "Card". A returned path therefore holds only until the next call with another title. If
        // no title matches, the path leads to no row.
        for (const DisplayedObject& shown : DisplayedObject::Matching("TxtTitle")) {
            const Text& text = shown.Object->Require<Text>();
            shown.Object->Parent()->SetName(text.GetText() == title ? "Wanted" : "Card");
        }
        return "Wanted/";
    }
    std::string Coins() { return TextOf("BtnCoin/Amount"); }

    const std::string FiveLevels = "Solve 5 new levels";
};

TEST_F(WeeklyTasks, ARewardIsPaidOnceAndOnlyForAFinishedTask) {
    Repeat(TaskModule::EventOnCompletePuzzle, 4);
    EXPECT_EQ(TextOf(Row(FiveLevels) + "TxtProgress"), "4/5");
    Tap(Row(FiveLevels) + "ObjFree");
    EXPECT_EQ(TextOf("CommonTip"), "Finish the task to claim its reward.");

    Repeat(TaskModule::EventOnCompletePuzzle, 1);
    Tap(Row(FiveLevels) + "ObjFree");
    // Right after the claim the counter still shows the old 200. After the wait it shows 300, and
    // not 400, because the second tap pays nothing.
    EXPECT_EQ(Coins(), "200");
    Tap(Row(FiveLevels) + "ObjFree");
    Wait(2);
    EXPECT_EQ(Coins(), "300");
    Shot("weekly-tasks");

    RestartAfterKill();
    OpenPage();
    EXPECT_EQ(Coins(), "300");
    EXPECT_TRUE(IsShown(Row(FiveLevels) + "ObjFree/ObjGet"));
    EXPECT_EQ(TextOf(Row(FiveLevels) + "ObjVip/Tip"), "Get VIP");
}

TEST_F(WeeklyTasks, VipRewardsOpenTheOfferUntilThePlayerIsOne) {
    Repeat(TaskModule::EventOnCompletePuzzle, 5);
    Repeat(TaskModule::EventOnAnyPayment, 1);
    Tap(Row(FiveLevels) + "ObjVip");
    Wait(0.5);
    EXPECT_TRUE(IsOpen("UI/VipDialog"));
    Game().Key("Escape");
    Wait(0.5);

    // Despite its name this call changes the player, who has the VIP badge from here on.
    Client::Ins->Player->GetWeekLyVip();
    EXPECT_TRUE(IsShown("VipBadge"));
    Tap(Row(FiveLevels) + "ObjVip");
    EXPECT_TRUE(IsShown(Row(FiveLevels) + "ObjFree/Tip"));
    LookBeforePressing();
    Tap(Row("Make any purchase") + "ObjOnlyVip");
    Wait(2);
    EXPECT_EQ(Coins(), "400");
    EXPECT_EQ(TextOf("BtnDiamond/Numbers/Amount"), "110");
}

TEST_F(WeeklyTasks, TheCountdownShowsItsTwoLargestUnits) {
    EXPECT_EQ(TextOf("TxtTaskCountDownTime"), "6d 23h");
    // A larger unit is used only once its length is exceeded: 86401 seconds give "1d 0h", but
    // exactly 86400 give "24h 0m", and 3600 give "60m 0s".
    const std::pair<int, const char*> cases[] = {
        {86401, "1d 0h"}, {86400, "24h 0m"}, {3661, "1h 1m"}, {3600, "60m 0s"}, {61, "1m 1s"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(CountdownText(seconds), text);
}

}  // namespace

}  // namespace tallygrid
