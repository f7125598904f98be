/*
 * Checks how the pages of the home screen are reached, by tab, by swipe and by an event, and what
 * each way sets off. Each test launches at home, some with values put into the save first, then
 * acts through Choose, Swipe or a triggered event. ExpectOn compares the rules' current page with
 * what is drawn, so the two cannot drift apart unnoticed. Other tests cover when a page's board is
 * built, what the task red point counts, and where the bottom bar stands.
 */
#include "client/core/client.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "game/tasks/task_module.h"
#include "play/puzzle_fixture.h"
#include "screens/home/main_board.h"
#include "screens/widgets/event_manager.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;

constexpr double SlideSeconds = 0.6;

class Home : public PuzzleFixture, public Tracked {
protected:
    void Choose(std::string_view tab) {
        Tap(tab);
        Wait(SlideSeconds);
    }

    // Along the strip under the currency bar, where no page has a drag of its own.
    void Swipe(float pixels, double restSeconds) {
        // A leftward swipe starts near the right edge and a rightward one near the left, which
        // leaves room for the whole travel: -300 runs from 500 to 200.
        const Vec2 from{pixels < 0 ? 500 : 40, 95};
        Game().Down(0, from);
        Game().Move(0, from + Vec2{pixels, 0});
        // The rest before the finger lifts separates far from fast. After a second at rest only
        // the distance can turn the page, while with no rest the speed counts too.
        Wait(restSeconds);
        Game().Up(0);
        Wait(SlideSeconds);
    }

    // The page fills the window, the highlight lies under its tab, and the rules know of it.
    void ExpectOn(MenuType page) {
        constexpr std::array Pages{"ShopPage", "JigsawPage", "PuzzlePage", "WeeklyTaskPage", "ActivityPage"};
        constexpr std::array Tabs{"TabShop", "TabJigsaw", "TabPuzzle", "TabTasks", "TabActivity"};
        // The page's value is the index into both arrays, so they must keep the order of MenuType.
        // Puzzle, for instance, is 2 and picks PuzzlePage and TabPuzzle.
        const auto index = static_cast<size_t>(page);
        EXPECT_EQ(Progress().CurrentMenuType, page);
        EXPECT_NEAR(CenterOf(Pages[index]).x, 270, 0.1) << Pages[index];
        EXPECT_NEAR(CenterOf(Tabs[index]).x, CenterOf("BottomMenu/Highlight").x, 0.1) << Tabs[index];
    }

    // The pages whose boards have been built, in the order of the bar.
    static std::vector<std::string> BuiltBoards() {
        constexpr std::array Boards{"ShopPage/ShopBoard", "JigsawPage/JigsawBoard", "PuzzlePage/PuzzleBoard",
                                    "WeeklyTaskPage/WeeklyTaskBoard", "ActivityPage/ActivityBoard"};
        std::vector<std::string> built;
        for (const std::string_view board : Boards) {
            // This asks whether the board exists in the tree, not whether it is visible. The
            // page's part of the path is cut off for the result, so "ShopPage/ShopBoard" is listed
            // as "ShopBoard".
            if (MainBoard::Ins()->Object().Find(fmt::format("MenuScroller/Pages/{}", board))) {
                built.emplace_back(board.substr(board.find('/') + 1));
            }
        }
        return built;
    }

    // The handler keeps a reference to the counter, so the counter must still exist whenever the
    // event is triggered.
    void Count(const ClientEvent& event, int& count) {
        event.Register(this, [&count] { ++count; });
    }
};

TEST_F(Home, TabsBringTheirPagesAndClearTheirRedPoints) {
    LaunchAtHome({{"ModGame", JObject{{"JigsawRedPointNum", 3},
                                      {"ActivityRedPointNum", 1},
                                      {"IsShowNewActivityHintBubble", true}}}});
    int scrolls = 0;
    Count(GameModule::EventOnRefreshAdventureActScroll, scrolls);
    ExpectOn(MenuType::Puzzle);
    EXPECT_EQ(TextOf("TabJigsaw/Icon/RedPoint"), "3");
    EXPECT_TRUE(IsShown("TabActivity/HintBubble"));
    Shot("home-red-points");

    Choose("TabActivity");
    ExpectOn(MenuType::Activity);
    EXPECT_FALSE(IsShown("TabActivity/Icon/RedPoint"));
    EXPECT_FALSE(Progress().IsShowNewActivityHintBubble);
    // Choosing the tab of the page already open is no new entry, so the count stays at 1.
    Choose("TabActivity");
    EXPECT_EQ(scrolls, 1);

    Choose("TabJigsaw");
    ExpectOn(MenuType::Jigsaw);
    EXPECT_FALSE(IsShown("TabJigsaw/Icon/RedPoint"));
    // There is no wait after this tap, so the shop is chosen while the slide to the activities is
    // still under way. That brief visit counts as an entry and brings the count to 2.
    Tap("TabActivity");
    Choose("TabShop");
    ExpectOn(MenuType::Shop);
    EXPECT_EQ(scrolls, 2);
}

TEST_F(Home, ASwipeTurnsThePageWhenItIsFarOrFast) {
    LaunchAtHome();
    std::vector<int> pages;
    EventManager::MainBoardPageChange.Register(this,
                                               [&](const Args& args) { pages.push_back(args.Get<int>(0)); });
    int scrolls = 0;
    Count(GameModule::EventOnRefreshAdventureActScroll, scrolls);

    // After a second's rest, 200 pixels fall back and 230 turn the page. Without the rest 80 are
    // enough. On the last page even 300 lead nowhere and report no page change.
    Swipe(-200, 1);
    ExpectOn(MenuType::Puzzle);
    Swipe(-230, 1);
    ExpectOn(MenuType::WeeklyTask);
    Swipe(-80, 0);
    ExpectOn(MenuType::Activity);
    Swipe(-300, 0);
    ExpectOn(MenuType::Activity);
    EXPECT_THAT(pages, ElementsAre(2, 3, 4));
    // Swiping onto the activity page does not raise the scroll event, unlike choosing its tab.
    EXPECT_EQ(scrolls, 0);

    // Its toggle has been on all along.
    Choose("TabPuzzle");
    ExpectOn(MenuType::Puzzle);
}

TEST_F(Home, APageIsBuiltWhenItFirstComesIntoSight) {
    LaunchAtHome({{"ModGame", JObject{{"JigsawRedPointNum", 2}}}});
    EXPECT_THAT(BuiltBoards(), ElementsAre("PuzzleBoard"));
    EXPECT_EQ(TextOf("TabJigsaw/Icon/RedPoint"), "2");

    // Half way through a swipe the next page already shows its own board.
    Game().Down(0, {500, 95});
    // The finger has gone 200 pixels, too few to turn the page after a rest, so lifting it leads
    // back to the puzzles. The board built on the way stays built.
    Game().Move(0, {300, 95});
    Wait(0.1);
    EXPECT_THAT(BuiltBoards(), ElementsAre("PuzzleBoard", "WeeklyTaskBoard"));
    EXPECT_TRUE(IsShown("WeeklyTaskBoard"));
    Wait(1);
    Game().Up(0);
    Wait(SlideSeconds);
    ExpectOn(MenuType::Puzzle);

    // A tab slides past the pages between, and each is there as it passes.
    Choose("TabShop");
    ExpectOn(MenuType::Shop);
    EXPECT_THAT(BuiltBoards(), ElementsAre("ShopBoard", "JigsawBoard", "PuzzleBoard", "WeeklyTaskBoard"));
    // The jigsaw page only slid past on the way to the shop. That builds its board but does not
    // count as a visit, so its red point keeps the 2.
    EXPECT_EQ(TextOf("TabJigsaw/Icon/RedPoint"), "2");
}

TEST_F(Home, ARequestedPageIsEnteredOnceEvenWhenItsTabWasSwipedAway) {
    LaunchAtHome();
    int entries = 0;
    Count(GameModule::EventOnRefreshShopPrice, entries);
    const auto request = [&](MenuType page) {
        GameModule::EventOnChangeMainBoardPage.Trigger(static_cast<int>(page));
        Wait(SlideSeconds);
        ExpectOn(page);
    };
    request(MenuType::Shop);
    // The second request names the page already open and must not enter it again.
    request(MenuType::Shop);
    EXPECT_EQ(entries, 1);

    request(MenuType::Puzzle);
    // The swipe leaves the puzzles without a tab being tapped. The next request for them must
    // still bring the page back.
    Swipe(-300, 0);
    request(MenuType::Puzzle);
}

TEST_F(Home, TheTaskRedPointCountsTheRewardsThatThePlayerCanTake) {
    LaunchAtHome();
    TaskModule& tasks = *Client::Ins->Task;
    const auto points = [&] {
        return IsShown("TabTasks/Icon/RedPoint") ? TextOf("TabTasks/Icon/RedPoint") : "";
    };
    TaskModule::EventOnAnyPayment.Trigger();
    EXPECT_EQ(points(), "");
    // Triggers the event as often as the first task's goal asks, which makes one reward ready
    // whatever the goal is.
    for (int win = 0; win < tasks[1]->Goal(); ++win) TaskModule::EventOnCompletePuzzle.Trigger();
    EXPECT_EQ(points(), "1");
    EXPECT_TRUE(IsShown("TabTasks/HintBubble"));
    Shot("home-task-bubble");

    Client::Ins->Player->GetWeekLyVip();
    // The count is renewed by hand after the weekly VIP is granted, and goes from 1 to 3. Taking
    // the two rewards of the first task then lowers it to 2 and to 1.
    tasks.WeeklyTaskNotifyMark.ChangeNotifyCount();
    EXPECT_EQ(points(), "3");
    tasks[1]->GetReward(true);
    EXPECT_EQ(points(), "2");
    tasks[1]->GetReward(false);
    EXPECT_EQ(points(), "1");
    EXPECT_FALSE(IsShown("TabTasks/HintBubble"));
}

TEST_F(Home, TheBarStandsAboveTheBannerWhileThereIsOne) {
    LaunchAtHome();
    EXPECT_NEAR(Game().Find("BottomMenu").Place.Max.y, Game().Find("Banner").Place.Min.y, 0.1);

    // The second launch starts from a save without adverts, so the bar reaches down to the
    // window's lower edge at 960.
    LaunchAtHome({{"ModGame", JObject{{"IsNoADS", true}}}});
    EXPECT_NEAR(Game().Find("BottomMenu").Place.Max.y, 960, 0.1);
}

}  // namespace
}  // namespace tallygrid
