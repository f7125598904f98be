/*
 * Plays the adventure maps on the activity page: their locks, the season notice, the path between
 * nodes and the chest slots with their guides. Tests reach a state by writing to the progress
 * module directly, and those that change which levels are won then restart so that the page is
 * built from it. Many checks fall in the middle of an animation, so their waits are tied to its
 * timing.
 */
#include "activities/adventure/map/adventure_lines.h"
#include "client/core/client.h"
#include "engine/platform/device.h"
#include "game/player/player_module.h"
#include "play/season_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdventureMapTest : public SeasonFixture {
protected:
    // The numbers of the nodes that show this part.
    std::vector<int> NodesWith(std::string_view part) const {
        std::vector<int> numbers;
        // The scan runs to the highest node number, whatever map is open; a node the page does not
        // show is left out. The result is in rising order, which the comparisons with ElementsAre
        // need.
        for (int number = 1; number <= GameModule::MaxAdventureLevelNum; ++number) {
            if (IsShown(fmt::format("Node{}/{}", number, part))) numbers.push_back(number);
        }
        return numbers;
    }

    void TurnMap(std::string_view arrow) {
        Tap(fmt::format("AdventureSection/Pager/{}", arrow));
        // The arrows rest for a moment after a click, so a shorter wait could lose the next turn.
        Wait(1.4);
    }

    void SwipeToActivityPage() {
        for (int page = 0; page < 2; ++page) {
            Drag({480, 160}, {40, 160});
            Wait(0.6);
        }
    }

    // Both ends are included. Ids run on from map to map, and the first map has 14 levels, so 14 +
    // 2 is node 2 of the second map. Only the level records change: a map's own completed and
    // unlocked flags have to be set separately.
    static void MarkWon(int first, int last) {
        for (int id = first; id <= last; ++id)
            Progress().GetActivityAdventureLevelInfo(id)->isCompleted = true;
    }

    // Fills however many slots the player has at that moment, so anything that adds a slot must
    // come first.
    static void FillSlots(int kind) {
        while (Progress().HasAdventureBoxPlace()) Progress().AddOneAdventureBox(kind);
    }
};

TEST_F(AdventureMapTest, IsLockedUntilTheSeasonAndHiddenOffline) {
    LaunchAtHome();
    OpenActivityPage();
    Shot("adventure-locked");
    EXPECT_EQ(TextOf("ActivityTxtLock"), "Levels left to unlock: 5");
    EXPECT_FALSE(IsShown("BoxArea"));
    EXPECT_TRUE(IsCovered("Node1"));

    // Going back from the first map comes round to Snowy Peaks, whose lock text asks for the page
    // before it and not for a number of levels.
    TurnMap("BtnPrevious");
    EXPECT_EQ(TextOf("AdventureTitleTxt"), "Snowy Peaks");
    EXPECT_EQ(TextOf("ActivityTxtLock"), "Finish the previous page to unlock");

    Options.IsOffline = true;
    Restart();
    EXPECT_FALSE(IsShown("AdventureSection"));
}

TEST_F(AdventureMapTest, TheNoticeLeadsToTheFirstMapAndRevealsIt) {
    LaunchAtNotice();
    Shot("adventure-notice");
    Tap("BtnCheck");
    Wait(0.6);
    EXPECT_EQ(Progress().CurrentMenuType, MenuType::Activity);
    // The page is already open, but its tip stays hidden until the map has been revealed. The two
    // flags checked below must be cleared by the end of that.
    EXPECT_FALSE(IsShown("AdventureTip"));
    Wait(2);
    Shot("adventure-first-map");

    EXPECT_FALSE(Progress().IsShowUnlockAdventureAnim);
    EXPECT_FALSE(Progress().IsShowNewActivityHintBubble);
    EXPECT_THAT(NodesWith("GrayBtnImg"), ElementsAre(2, 3, 6, 8, 9, 14));
    EXPECT_THAT(NodesWith("Arrow"), ElementsAre(1));
    EXPECT_EQ(TextOf("TxtAdventureCountDownTime"), "6d 23h");
    EXPECT_EQ(TextOf("AdventureTip/BtnPlay"), "Play");
}

TEST_F(AdventureMapTest, PuttingTheNoticeOffStartsOneSeasonThatASwipeFinds) {
    LaunchAtNotice();
    // The position is taken once, because the button may be gone by the second tap. Both taps land
    // within the same closing, and the season must still be counted once.
    const Vec2 later = CenterOf("BtnClose");
    Game().Tap(later);
    Game().Tap(later);
    Wait(1);
    EXPECT_THAT(Screens(), ElementsAre("UI/MainBoard", "UI/TopPanel"));
    EXPECT_EQ(Progress().ActivityAdventurePlayTimes, 1);
    EXPECT_TRUE(IsShown("TabActivity/HintBubble"));

    SwipeToActivityPage();
    Wait(2);
    Tap("Node1");

    Restart();
    SwipeToActivityPage();
    EXPECT_EQ(TextOf("AdventureTitleTxt"), "Sunny Meadow");
    Tap("AdventureTip/BtnPlay");
    EXPECT_TRUE(IsOpen("UI/GameBoard"));
}

TEST_F(AdventureMapTest, LaterMapsAreLockedAndTheArrowsRestAfterAClick) {
    LaunchInSeason();
    // This click is not waited for, so the one inside TurnMap falls into the arrow's rest. Two
    // clicks together turn a single page.
    Tap("AdventureSection/Pager/BtnNext");
    TurnMap("BtnNext");
    Shot("adventure-later-map");
    EXPECT_EQ(TextOf("AdventureTitleTxt"), "Golden Desert");
    EXPECT_TRUE(IsShown("MapPage/LockBG"));
    EXPECT_THAT(NodesWith("RedBtnImg"), IsEmpty());

    TurnMap("BtnNext");
    Tap("TabPuzzle");
    Wait(0.5);
    OpenActivityPage();
    EXPECT_EQ(TextOf("AdventureTitleTxt"), "Sunny Meadow");
    Tap("AdventureTip/BtnPlay");
    EXPECT_EQ(Progress().CurrentLevelData->ID, 1);
}

TEST_F(AdventureMapTest, ABranchIsProposedFirstAndATapLeadsThePathElsewhere) {
    LaunchInSeason();
    MarkWon(1, 14 + 2);
    Progress().GetActivityAdventureInfo(1)->IsCompleted = true;
    Progress().GetActivityAdventureInfo(2)->IsUnlock = true;
    Restart();
    OpenActivityPage();
    Shot("adventure-branch");
    // Winning node 2 opens both 4 and 7, and the path proposes the lower number.
    EXPECT_THAT(NodesWith("BlueBtnImg"), ElementsAre(1, 2));
    EXPECT_THAT(NodesWith("RedBtnImg"), ElementsAre(4, 7));
    EXPECT_THAT(NodesWith("Arrow"), ElementsAre(4));

    // Node 2 is won already and node 8 is still locked, so neither tap may move the arrow.
    for (const char* closed : {"Node2", "Node8"}) Tap(closed);
    EXPECT_THAT(NodesWith("Arrow"), ElementsAre(4));
    Tap("Node7");
    Wait(1);
    // The tip is hidden while the path moves to the chosen node and returns with the arrow about
    // two seconds after the tap.
    EXPECT_FALSE(IsShown("AdventureTip"));
    Wait(1.1);
    EXPECT_THAT(NodesWith("Arrow"), ElementsAre(7));

    const int stamina = Client::Ins->Player->GetStamina();
    Tap("AdventureTip/BtnPlay");
    EXPECT_EQ(Progress().CurrentLevelData->ID, 14 + 7);
    // Starting an adventure level costs no stamina.
    EXPECT_EQ(Client::Ins->Player->GetStamina(), stamina);
}

TEST_F(AdventureMapTest, AWinRevealsTheBranchOnItsOwnMapAndThePathGrowsToIt) {
    LaunchInSeason();
    MarkWon(1, 14 + 1);
    Progress().GetActivityAdventureInfo(1)->IsCompleted = true;
    Progress().GetActivityAdventureInfo(2)->IsUnlock = true;
    Restart();
    OpenActivityPage();
    WinProposedLevel();

    Wait(0.6);
    // Lines are named by map, node before and node: 2-2-4 runs from node 2 to node 4 on the second
    // map. An alpha below 1 means it is still fading in, and the list of branches to reveal must
    // already be empty by then.
    EXPECT_LT(Game().Find("LineContent/2-2-4").Object->Require<Line>().Alpha(), 1);
    EXPECT_THAT(Progress().unlockedBranchAdventureLevel, IsEmpty());
    Wait(1);
    // The red path starts to grow after the new line has faded in; the arrow and the tip wait for
    // it to arrive.
    EXPECT_LT(Game().Find("RedLine").Object->Require<Line>().Ratio(), 1);
    EXPECT_FALSE(IsShown("AdventureTip"));
    Wait(1.5);
    EXPECT_THAT(NodesWith("Arrow"), ElementsAre(4));
    EXPECT_TRUE(IsShown("AdventureTip"));
}

TEST_F(AdventureMapTest, EveryPathOfTheTablesHasItsTiling) {
    LaunchAtHome();
    for (const ActivityAdventureData* row : Progress().GetAllActivityAdventureData()) {
        const AdventureMap map(Progress().GetLevelInfoByActivityAdventureID(row->ID));
        // The first node has nothing before it, so the paths start at node 2.
        for (int level = 2; level <= map.Count(); ++level) {
            const std::string key = fmt::format("{}-{}-{}", row->ID, map.Before(level), level);
            EXPECT_GT(AdventureLines::GetLineTiling(key), 1) << key;
        }
    }
}

TEST_F(AdventureMapTest, FullSlotsBringTheGuideWhoseChestStaysInReach) {
    LaunchInSeason();
    FillSlots(3);
    Drag({270, 700}, {270, 560});
    Wait(1);
    Tap("AdventureTip/BtnPlay");
    Wait(0.5);
    Shot("adventure-slots-guide");
    ASSERT_TRUE(IsOpen("UI/AdventureStartGameGuideBoard"));
    // The pointing hand must not hide the chest's countdown, even after the page was scrolled
    // before the guide opened.
    EXPECT_FALSE(
        Game().Find("GuideFinger/Hand").Place.Overlaps(Game().Find("Slot0/obj_BtnOpen/Countdown").Place));

    const Vec2 slot = CenterOf("Slot0");
    // While the guide is open, dragging sideways, dragging up and turning the wheel must not move
    // the page, or the chest would slide away from the hand.
    Drag(slot, slot + Vec2{400, 0});
    Drag(slot, slot - Vec2{0, 400});
    Game().Wheel(slot, -5);
    Wait(0.5);
    EXPECT_EQ(CenterOf("Slot0"), slot);

    Tap("Slot0/obj_BtnOpen");
    Wait(0.5);
    EXPECT_THAT(Progress().AdventureStartsGuideProgress, ElementsAre(2));
    Tap("BtnClose");
    Wait(0.5);
    Tap("Node1");
    Wait(0.5);
    // The tapped chest still takes up its slot, so a new level is refused, and with the guide
    // already done only the toast appears.
    Tap("AdventureTip/BtnPlay");
    Wait(0.3);
    EXPECT_TRUE(IsTextShown("No room for another chest. Open one first."));
    EXPECT_THAT(Screens(), ElementsAre("UI/MainBoard", "UI/TopPanel"));
}

TEST_F(AdventureMapTest, AVipIsGuidedToTheThirdSlot) {
    LaunchInSeason();
    // The membership comes before the filling, so the chests are counted against a VIP's slots.
    // This guide records step 3, where the one for other players records step 2.
    Client::Ins->Player->GetWeekLyVip();
    FillSlots(1);
    Tap("AdventureTip/BtnPlay");
    Wait(0.5);
    Shot("adventure-vip-guide");
    Tap("obj_BtnUnlock");
    EXPECT_THAT(Progress().AdventureStartsGuideProgress, ElementsAre(3));
    Tap("Node1");
    Wait(0.5);
    Tap("AdventureTip/BtnPlay");
    EXPECT_TRUE(IsOpen("UI/GameBoard"));
}

TEST_F(AdventureMapTest, TheKeyGuideNeverStandsOverAChestThatCannotBeTapped) {
    LaunchInSeason();
    FillSlots(3);
    AddKeys(1);
    Tap("BtnBuyKey");
    Wait(0.5);
    // The request arrives while the purchase window covers the page. The guide must wait and open
    // once that window is closed.
    GameModule::EventOnAdventureKeyGuide.Trigger();
    EXPECT_FALSE(IsOpen("UI/AdventureKeyGuideDialog"));

    Game().Key("Escape");
    Wait(1);
    ASSERT_TRUE(IsOpen("UI/AdventureKeyGuideDialog"));
    // The connection is lost during the pause, so the game finds out on resuming. The offline
    // cover then lies over the chests, and the guide has to go.
    Game().SetPaused(true);
    device::SetNetworkReachable(false);
    Game().SetPaused(false);
    Wait(0.1);
    EXPECT_TRUE(IsShown("OfflineLockBG"));
    EXPECT_FALSE(IsOpen("UI/AdventureKeyGuideDialog"));
}

}  // namespace
}  // namespace tallygrid
