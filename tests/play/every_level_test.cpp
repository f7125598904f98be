/*
 * Plays from a new save through the tutorial, the main levels, the season, the pictures and the
 * challenges, then checks the totals after a restart. The loops read the module's progress to
 * decide whether to go on, and Win plays one level and returns to a free home screen. Helpers wait
 * after their taps, because the next step depends on what is then on screen.
 */
#include "game/player/player_module.h"
#include "play/endurance.h"
#include "play/puzzle_fixture.h"

namespace tallygrid {
namespace {

constexpr double SettleSeconds = 0.8;

// A player who finishes the whole game from a new save, by pointer and back key alone. The module is read to
// choose the next move, and never written.
class EveryLevel : public PuzzleFixture {
protected:
    static int Won(const OrderedMap<int, LevelInfo>& levels) {
        return static_cast<int>(std::ranges::count_if(levels.Values(), &LevelInfo::isCompleted));
    }

    void TapAndSettle(std::string_view path) {
        Tap(path);
        Wait(SettleSeconds);
    }

    // IsShown comes first, so Find is asked only for a path that is shown.
    bool CanTap(std::string_view path) { return IsShown(path) && Game().Find(path).IsPressable(); }

    // Answers whatever opens by itself, until the home screen is free.
    void ClearTheWay() {
        // At most 30 rounds of 0.8 seconds, 24 in all, so a screen that will not close ends in the
        // exception and not in an endless loop.
        for (int round = 0; round < 30; ++round) {
            Wait(SettleSeconds);
            const std::string top = Screens().back();
            if (IsShown("CloseAdvert")) {
                Tap("CloseAdvert");
            } else if (top == "UI/TopPanel") {
                return;
            } else if (top == "UI/ActivityAdventureStartsDialog") {
                Tap("BtnCheck");
            } else if (IsShown("GuideMask/Rim") && IsOnTop("GuideMask/Rim")) {
                Game().Tap(CenterOf("GuideMask/Rim"));
            } else if (!TapAnyOf({"BtnUseKey", "obj_ExitArea", "BtnReceive"})) {
                Game().Key("Escape");
            }
        }
        throw std::logic_error("stuck on " + Screens().back());
    }

    void Win(std::string_view startButton) {
        TapAndSettle(startButton);
        SolveLevel();
        ContinueHome();
        ClearTheWay();
        // The log is emptied after each level, so an error is reported at the level that caused
        // it. A failed assertion leaves only this function, which is why the calling loops test
        // HasFatalFailure.
        ASSERT_THAT(Game().TakeLog().Errors, testing::IsEmpty());
    }

    void BuyDiamonds() {
        TapAndSettle("TabShop");
        TapAndSettle("BtnDiamond");
        TapAndSettle("Diamonds/Tiles/Pack4/BtnBuy");
        TapAndSettle("ConfirmOrder");
        TapAndSettle("TabPuzzle");
    }

    // The total includes levels already won: with 3 won, a total of 10 plays 7 more.
    void WinProposedLevels(int total) {
        while (Won(Progress().LevelInfos) < total && !HasFatalFailure()) Win("PuzzleCell/CellTip/BtnPlay");
    }

    void PlaySeason() {
        while (Won(Progress().LevelAdventureInfos) < Progress().LevelAdventureInfos.Count() &&
               !HasFatalFailure()) {
            Wait(3);
            ClearTheWay();
            // Checked before each level, so that a chest place is free when it starts.
            if (!Progress().HasAdventureBoxPlace()) OpenFirstChest();
            Win("AdventureTip/BtnPlay");
        }
    }

    void PlayPictures() {
        for (const ActivityPictureInfo* picture : Progress().ActivityPictureInfos.Values()) {
            // After a finished picture the replay button shows and the pager moves on; otherwise
            // the page is only scrolled to the start button.
            TurnToNextPageUnlessAt("PictureSection", "BtnStart");
            for (int piece = 1; piece <= picture->Data->LevelAmount && !HasFatalFailure(); ++piece) {
                ScrollTo("BtnStart");
                Win("BtnStart");
                const Vec2 lift{0, 50};
                Drag(CenterOf("puzzleItem"), CenterOf(fmt::format("PictureMask{}", piece)) + lift);
                Wait(SettleSeconds);
            }
        }
    }

    void PlayChallenges() {
        while (Won(Progress().LevelProInfos) < Progress().LevelProInfos.Count() && !HasFatalFailure()) {
            ScrollTo("ChallengePage/CellTip/BtnPlay");
            Win("ChallengePage/CellTip/BtnPlay");
        }
    }

private:
    bool IsOnTop(std::string_view path) {
        // Keeps the slash, so "UI/TopPanel" becomes "/TopPanel" and matches only at the start of a
        // name in the object's path.
        const std::string screen = Screens().back().substr(Screens().back().find('/'));
        return Game().Find(path).Object->Path().find(screen) != std::string::npos;
    }

    // Taps at most one path, the first in list order that can be pressed; the result tells whether
    // it did.
    bool TapAnyOf(std::initializer_list<std::string_view> paths) {
        const auto found =
            std::ranges::find_if(paths, [this](std::string_view path) { return CanTap(path); });
        if (found != paths.end()) Tap(*found);
        return found != paths.end();
    }

    void OpenFirstChest() {
        Game().SetPaused(true);
        // Goes one second past the time left: 120 seconds left moves the clock by 121, and a
        // negative time counts as 0 and moves it by 1.
        Game().MoveClock(
            std::max(0.f, Progress().AdventureBoxList[0].GetLeftTime(Progress().NetworkCurrentTime)) + 1);
        Game().SetPaused(false);
        Wait(1.1);
        ClearTheWay();
        Tap("Slot0/obj_BtnOpen");
        ClearTheWay();
    }

    // Down the activity page by the wheel.
    void ScrollTo(std::string_view button) {
        // Looks before each turn of the wheel, so a button already within reach is not scrolled
        // away.
        for (int step = 0; step < 20 && !CanTap(button); ++step) {
            Game().Wheel({8, 480}, -1);
            Wait(SettleSeconds);
        }
    }

    void TurnToNextPageUnlessAt(const std::string& section, std::string_view button) {
        if (!IsShown("BtnReplayPicture")) return ScrollTo(button);
        TapAndSettle(section + "/Pager/BtnNext");
    }
};

TEST_F(EveryLevel, IsWonFromANewSave) {
    // The setting is 0 unless the variable is given, so an ordinary run skips this test.
    if (!EnduranceSetting("TALLYGRID_EVERY_LEVEL", 0)) GTEST_SKIP() << "scripts/endurance.sh runs this";
    Restart();
    PlayThroughTutorial();
    FollowHintTutorial();
    SolveLevel();
    ContinueHome();
    ClearTheWay();
    BuyDiamonds();

    WinProposedLevels(GameModule::UnLockActivityAdventureLevel);
    PlaySeason();
    TapAndSettle("TabPuzzle");
    ClearTheWay();
    WinProposedLevels(Progress().LevelInfos.Count());
    TapAndSettle("TabActivity");
    ClearTheWay();
    PlayPictures();
    PlayChallenges();

    // The restart comes before the counts, so they are read from progress that was loaded again.
    RestartAfterKill();
    EXPECT_EQ(Progress().GetCompletedLevelNum(), 757);
    for (const JigsawInfo* jigsaw : Progress().JigsawInfos.Values())
        EXPECT_EQ(jigsaw->PuzzlePieceInfos.Count(), 105);
}

}  // namespace
}  // namespace tallygrid
