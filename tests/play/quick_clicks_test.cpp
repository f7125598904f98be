#include "activities/hub/paged_section.h"
#include "engine/scene/screen.h"
#include "engine/widgets/scroll_view.h"
#include "game/player/player_module.h"
#include "game/tasks/task_module.h"
#include "play/season_fixture.h"
#include "screens/home/home_flags.h"

namespace tallygrid {
namespace {

using testing::Each;
using testing::ElementsAre;

constexpr int StartDiamonds = 50;
// Of side 5, for coins.
constexpr int House = 42;
constexpr double PageSeconds = 0.6;

// Quick sequences of clicks, by real input. `Click` takes three frames, 0.05 s, a click, so that the clicks
// of one call, and a press at once after it, form a quick sequence wherever they are within 100 reference
// pixels, 50 window pixels, of the first.
class QuickClicks : public SeasonFixture {
protected:
    void Click(Vec2 place, int times) {
        for (int i = 0; i < times; ++i) Game().Tap(place);
    }

    void OpenShopPage() {
        LaunchAtHome();
        Tap("TabShop");
        Wait(1);
    }

    void AwaitFinishDialog() {
        OpenLevel(House);
        SolveLevel();
        AwaitContinue();
    }

    // The purchases that the game has asked the host for since last asked.
    int Orders() { return static_cast<int>(std::ranges::count(HostCallNames(), "order")); }
};

// The order's Buy lies over the shop's 400-diamond pack, and its first click closes the order: three to five
// clicks on one place, and four that stray 15 window pixels each from the last, pay for one order.
TEST_F(QuickClicks, HurriedClicksOnBuyPayForOneOrderAndLeaveNoPanelOpen) {
    const std::vector<std::vector<float>> strays = {
        {0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 15, 30, 45}};
    for (const std::vector<float>& offsets : strays) {
        SCOPED_TRACE(testing::PrintToString(offsets));
        OpenShopPage();
        Tap("Gift/BtnBuy");
        Wait(0.4);
        ASSERT_EQ(Orders(), 1);
        const Vec2 buy = CenterOf("ConfirmOrder");
        for (const float offset : offsets) Game().Tap(buy + Vec2(offset, 0));
        Wait(1);
        EXPECT_FALSE(IsShown("ConfirmOrder"));
        EXPECT_EQ(Orders(), 0);
        EXPECT_EQ(Saved(ItemType::Diamond), StartDiamonds + 1000);
    }
}

// The order opens over the price, with its Buy under the pointer.
TEST_F(QuickClicks, ADoubleClickOnAPriceLeavesTheOrderShownAndBuysNothing) {
    OpenShopPage();
    Click(CenterOf("Diamonds/Tiles/Pack2/BtnBuy"), 2);
    Wait(0.5);
    EXPECT_TRUE(IsShown("ConfirmOrder"));
    EXPECT_EQ(TextOf("ProductName"), "400 Diamonds");
    EXPECT_EQ(Client::Ins->Player->GetStamina(), StartDiamonds);

    Tap("ConfirmOrder");
    Wait(0.2);
    EXPECT_EQ(Saved(ItemType::Diamond), StartDiamonds + 400);
}

// Skip lies over the finish dialog's "Watch for x3".
TEST_F(QuickClicks, ThreeClicksOnTheVideosSkipDoNotReopenTheVideo) {
    LaunchAtHome();
    AwaitFinishDialog();
    Tap("BtnAds");
    Wait(0.5);
    Click(CenterOf("SkipVideo"), 3);
    Wait(0.5);
    EXPECT_FALSE(IsShown("SkipVideo"));
    EXPECT_TRUE(IsShown("BtnAds"));
}

TEST_F(QuickClicks, ADoubleClickOnWatchForX3LeavesTheVideoPlaying) {
    LaunchAtHome();
    AwaitFinishDialog();
    const int coins = Coins().Amount;
    const int reward = Progress().GetLevelData(House)->RewardAmount;
    Click(CenterOf("BtnAds"), 2);
    Wait(0.5);
    EXPECT_TRUE(IsShown("SkipVideo"));

    Wait(6);
    EXPECT_EQ(Coins().Amount, coins + 2 * reward);
}

// The first tap closes the tip and opens the level, whose cell lies under Play.
TEST_F(QuickClicks, ThreeTapsOnALevelTipsPlayFillNoCell) {
    LaunchAtHome();
    Click(CenterOf("CellTip/BtnPlay"), 3);
    Wait(0.5);
    ASSERT_TRUE(IsOpen("UI/GameBoard"));
    EXPECT_THAT(Marks(), Each("....."));
}

// A hurried hand's clicks on one button stray from one another by more than a drag's threshold: in window
// pixels from its centre, at 540 x 960 half the reference pixels.
struct Straying {
    const char* Name;
    std::vector<Vec2> Offsets;
};
const Straying HurriedWays[] = {
    {"back and forth sideways", {{0, 0}, {11, 0}, {0, 0}}},
    {"drifting one way", {{0, 0}, {11, 0}, {22, 0}}},
    {"up and down", {{0, 0}, {0, 11}, {0, 0}}},
};

// Each button's first click closes what it is on or opens something over it, and the later clicks of a
// hurried hand would land on what lay beneath or on what opened. None of them orders anything, and only the
// first click of Watch for x3 asks for a video.
TEST_F(QuickClicks, HurriedClicksOnAButtonActOnceAndReachNothingThatTheFirstUncoveredOrOpened) {
    struct Case {
        const char* Name;
        std::function<void()> Open;
        const char* Button;
        std::function<void()> Check;
        int Videos = 0;
    };
    int coins = 0;
    const Case cases[] = {
        {"the order's Buy, over the 400-diamond pack",
         [this] {
             OpenShopPage();
             Tap("Gift/BtnBuy");
         },
         "ConfirmOrder", [this] { EXPECT_EQ(Saved(ItemType::Diamond), StartDiamonds + 1000); }},
        {"the order's Buy of a coin pack in the shop dialog, over the 2800-coin pack",
         [&] {
             LaunchAtHome();
             Tap("BtnCoin");
             Wait(0.5);
             coins = Coins().Amount;
             Tap("Coins/Tiles/Pack1/BtnBuy");
         },
         "ConfirmOrder", [&] { EXPECT_EQ(Saved(ItemType::Gold), coins + 1000); }},
        {"the shop's Back, over a level",
         [this] {
             LaunchAtHome();
             OpenLevel(House);
             Tap("BtnCoin");
         },
         "ShopDialog/BtnBack",
         [this] { EXPECT_THAT(Screens(), ElementsAre("UI/GameBoard", "UI/TopPanel")); }},
        {"the level tip's close, over the tiles", [this] { LaunchAtHome(); }, "BtnCloseTip",
         [this] { EXPECT_FALSE(IsShown("CellTip")); }},
        {"the video's Skip, over the finish dialog's Watch for x3",
         [this] {
             LaunchAtHome();
             AwaitFinishDialog();
             Tap("BtnAds");
         },
         "SkipVideo",
         [this] {
             EXPECT_FALSE(IsShown("SkipVideo"));
             EXPECT_TRUE(IsShown("BtnAds"));
         }},
        {"the finish dialog's Watch for x3, under the video's Skip",
         [&] {
             LaunchAtHome();
             AwaitFinishDialog();
             coins = Coins().Amount + 2 * Progress().GetLevelData(House)->RewardAmount;
         },
         "BtnAds",
         [&] {
             EXPECT_TRUE(IsShown("SkipVideo"));
             Wait(6);
             EXPECT_EQ(Coins().Amount, coins);
         },
         1},
    };
    for (const Case& press : cases) {
        for (const Straying& way : HurriedWays) {
            SCOPED_TRACE(fmt::format("{}, {}", press.Name, way.Name));
            press.Open();
            Wait(0.5);
            HostCallNames();
            const Vec2 button = CenterOf(press.Button);
            for (const Vec2 offset : way.Offsets) Game().Tap(button + offset);
            Wait(1);
            const std::vector<std::string> asked = HostCallNames();
            EXPECT_EQ(std::ranges::count(asked, "order"), 0);
            EXPECT_EQ(std::ranges::count(asked, "showVideoAds"), press.Videos);
            EXPECT_FALSE(IsShown("ConfirmOrder"));
            press.Check();
        }
    }
}

// A returning player closes the level tip with its X, then keeps tapping the tile beneath it, as one does
// when nothing seems to happen: within about a second a tap is heard, and opens the tile's tip.
TEST_F(QuickClicks, TapsThatGoOnAfterTheTipsCloseOpenTheTileBeneath) {
    LaunchAtHome();
    ASSERT_TRUE(IsShown("CellTip"));
    const Vec2 close = CenterOf("BtnCloseTip");
    Game().Tap(close);
    ASSERT_FALSE(IsShown("CellTip"));
    for (int tap = 0; tap < 6; ++tap) {
        Wait(0.2);
        Game().Tap(close);
    }
    Wait(0.5);
    EXPECT_TRUE(IsShown("CellTip"));
}

// The task list moves the next finished task into the row whose reward was taken, under the hurried hand.
TEST_F(QuickClicks, FourHurriedClicksOnAClaimTakeOneReward) {
    LaunchAtHome();
    for (const ClientEvent* deed : {&TaskModule::EventOnCompletePuzzle,
                                    &TaskModule::EventOnCompleteHardPuzzle, &TaskModule::EventOnHintPuzzle,
                                    &TaskModule::EventOnWatchedVideo, &TaskModule::EventOnPuzzleRepeatedly}) {
        for (int time = 0; time < 20; ++time) deed->Trigger();
    }
    Tap("TabTasks");
    Wait(1);
    const auto taken = [] {
        return std::ranges::count_if(Client::Ins->Task->GetDisplayTask(),
                                     [](const TaskInfo* task) { return task->IsRewardNormalGet; }) +
               static_cast<std::ptrdiff_t>(Client::Ins->Task->GetRewardedTask().size());
    };
    ASSERT_GE(Client::Ins->Task->GetCompletedTask().size(), 4U);
    ASSERT_EQ(taken(), 0);
    std::vector<DisplayedObject> claims = DisplayedObject::Matching("ObjFree");
    const auto top =
        std::ranges::min_element(claims, {}, [](const DisplayedObject& claim) { return claim.Place.Min.y; });
    Click(top->Place.Center(), 4);
    Wait(1);
    EXPECT_EQ(taken(), 1);
}

// A tap on the shop, then a turn of the wheel there, which in a tenth of a second brings a pack's Buy under
// the pointer, from beyond the reach of the tap: a tap on that Buy opens its order.
TEST_F(QuickClicks, ATapAfterAWheelTurnOpensTheBuyThatItBrought) {
    OpenShopPage();
    // Where the third of the lower diamond packs has its Buy a tenth of a second after one step of the wheel.
    const Vec2 place = CenterOf("Diamonds/Tiles/Pack1/BtnBuy") + Vec2(0, 141);
    ASSERT_EQ(input::PressTargetAt(screen::FromPixels(place)), nullptr);
    Game().Tap(place);
    Game().Wheel(place, -1);
    Wait(0.1);
    const Vec2 buy = CenterOf("Diamonds/Tiles/Pack3/BtnBuy");
    ASSERT_LT(Length(buy - place), 20);
    Game().Tap(buy);
    Wait(0.5);
    EXPECT_EQ(Orders(), 1);
    EXPECT_TRUE(IsShown("ConfirmOrder"));
}

TEST_F(QuickClicks, ASwipeFromWhereTheLevelTipWasJustClosedTurnsThePage) {
    LaunchAtHome();
    ASSERT_EQ(Progress().CurrentMenuType, MenuType::Puzzle);
    const Vec2 close = CenterOf("BtnCloseTip");
    Game().Tap(close);
    Drag(close, close - Vec2(400, 0));
    Wait(PageSeconds);
    EXPECT_FALSE(IsShown("CellTip"));
    EXPECT_EQ(Progress().CurrentMenuType, MenuType::WeeklyTask);
}

// What the player means to press in quick succession still works at once: the later presses of a sequence
// that meet what was there as it began, and a press elsewhere after a click that opened something.
TEST_F(QuickClicks, QuickPressesOnWhatWasThereAllCount) {
    const std::function<void()> cases[] = {
        [this] {
            SCOPED_TRACE("a cell tapped twice is filled and cleared");
            OpenLevel(House);
            Click(CenterOfCell({2, 2}), 2);
            EXPECT_THAT(Marks(), Each("....."));
            Click(CenterOfCell({2, 2}), 3);
            EXPECT_EQ(Marks()[2], "..#..");
        },
        [this] {
            SCOPED_TRACE("neighbouring cells of a large board, nearer than a drag, are each filled");
            OpenLevel(LevelOfSide(35));
            const std::vector<std::string> marks = Marks();
            const auto isEmptyAtFirst = [](const std::string& row) { return row.starts_with(".."); };
            const int row = static_cast<int>(std::ranges::find_if(marks, isEmptyAtFirst) - marks.begin());
            const Vec2 border = (CenterOfCell({row, 0}) + CenterOfCell({row, 1})) / 2.f;
            Game().Tap(border - Vec2(3, 0));
            Game().Tap(border + Vec2(3, 0));
            EXPECT_TRUE(Marks()[row].starts_with("##"));
        },
        [this] {
            SCOPED_TRACE(
                "quick taps on neighbouring cells of a large board, each further than a drag from the "
                "last, fill each");
            OpenLevel(LevelOfSide(35));
            const std::vector<std::string> marks = Marks();
            const auto isEmptyAtFirst = [](const std::string& row) { return row.starts_with("...."); };
            const int row = static_cast<int>(std::ranges::find_if(marks, isEmptyAtFirst) - marks.begin());
            for (int column = 0; column < 4; ++column) TapCell({row, column});
            EXPECT_TRUE(Marks()[row].starts_with("####"));
        },
        [this] {
            SCOPED_TRACE("undo pressed thrice takes back three strokes");
            OpenLevel(LevelOfSide(10));
            const std::vector<std::string> before = Marks();
            for (int row = 1; row <= 3; ++row) {
                TapCell({row, 2});
                Wait(0.4);
            }
            Click(CenterOf("BtnUndo"), 3);
            EXPECT_EQ(Marks(), before);
        },
        [this] {
            SCOPED_TRACE("the picture arrows turn a page for each click");
            Tap("TabActivity");
            Wait(1);
            ScrollView& page = Game().Find("ActivityBoard/Sections").Object->Require<ScrollView>();
            const SceneObject& card = *page.Content().Find("PictureSection");
            page.SetOffset(std::min(-card.LocalPosition().y - card.Height() / 2, page.MaxOffset()));
            Game().RunFrames(1);
            const PagedSection& pictures = Game().Find("PictureSection").Object->Require<PagedSection>();
            const int start = pictures.Index();
            const int count = static_cast<int>(Progress().GetAllActivityPictureData().size());
            const Vec2 next = CenterOf("PictureSection/Pager/BtnNext");
            for (int clicks = 1; clicks <= 3; ++clicks) {
                Click(next, 1);
                EXPECT_EQ(pictures.Index(), (start + clicks) % count);
            }
            Tap("TabPuzzle");
            Wait(PageSeconds);
        },
        [this] {
            SCOPED_TRACE("the coin counter opens the shop, and the diamond counter at once scrolls it");
            OpenLevel(House);
            Click(CenterOf("BtnCoin"), 1);
            ASSERT_TRUE(IsOpen("UI/ShopDialog"));
            Click(CenterOf("BtnDiamond"), 1);
            const auto& scroll = Game().Find("ShopDialog/Front/Scroll").Object->Require<ScrollView>();
            EXPECT_FLOAT_EQ(scroll.NormalizedPosition(), 0.7f);
        },
        [this] {
            SCOPED_TRACE(
                "the sign-in's take pressed twice within 0.1 s pays once, and the home screen remains");
            LaunchAtHome({{"ModDailySign", JObject{{"DayNum", 3}, {"LastSignTime", Options.Now - 86400}}}});
            Click(CenterOf("Btn_GetReward"), 2);
            Wait(1);
            EXPECT_THAT(Screens(), ElementsAre("UI/MainBoard", "UI/TopPanel"));
            EXPECT_EQ(SaveFile()["ModDailySign"]["DayNum"].AsInt(), 4);
        },
    };
    LaunchAtHome();
    for (const auto& run : cases) {
        run();
        HomeFlags::ReturnHome();
        Wait(1);
    }
}

TEST_F(QuickClicks, ANodeTappedAtOnceAfterAnotherLeadsThePathThere) {
    LaunchInSeason();
    for (int id = 1; id <= 14 + 2; ++id) Progress().GetActivityAdventureLevelInfo(id)->isCompleted = true;
    Progress().GetActivityAdventureInfo(1)->IsCompleted = true;
    Progress().GetActivityAdventureInfo(2)->IsUnlock = true;
    Restart();
    OpenActivityPage();
    Click(CenterOf("Node8"), 1);
    Click(CenterOf("Node7"), 2);
    Wait(2.1);
    EXPECT_TRUE(IsShown("Node7/Arrow"));
    Tap("AdventureTip/BtnPlay");
    EXPECT_EQ(Progress().CurrentLevelData->ID, 14 + 7);
}

}  // namespace
}  // namespace tallygrid
