/*
 * Plays the whole game with random input and checks after each step that it is still sound. Begin
 * prepares one of three saves, then the test repeats DoSomething, Linger and IsSound, and every
 * 150 inputs it asks FindsTheWayHome to reach the puzzle tab again. Choices are drawn from the one
 * _dice, so adding or dropping a single draw changes the rest of a run under the same seed. Send
 * and Note keep the latest steps in _recent, which Failure prints.
 */
#include <deque>
#include <random>

#include <fmt/ranges.h>

#include "client/core/client.h"
#include "drive/commands.h"
#include "engine/input/pointer.h"
#include "engine/scene/screen.h"
#include "game/items/bag_module.h"
#include "game/player/player_module.h"
#include "game/progress/game_module.h"
#include "play/endurance.h"
#include "play/puzzle_fixture.h"
#include "puzzle/board/grid_cell.h"
#include "puzzle/play/game_board.h"

namespace tallygrid {
namespace {

enum class Start { NewSave, MidGame, SeasonEnd };

// A player who does anything at any moment.
class RandomPlay : public PuzzleFixture, public testing::WithParamInterface<Start> {
protected:
    void Begin() {
        Options.Seed = EnduranceSetting("TALLYGRID_SEED", 1);
        // Three times the seed leaves room for the three starts, so neighbouring seeds share no
        // dice: seed 1 gives 3, 4 and 5, seed 2 gives 6, 7 and 8.
        _dice.seed(Options.Seed * 3 + static_cast<int>(GetParam()));
        if (GetParam() == Start::NewSave) return Launch();

        LaunchAtHome();
        GameModule& game = *Client::Ins->Game;
        for (int id = 1; id <= 30; ++id) WinOnPaper(id);
        game.GetActivityPictureInfo(1)->IsUnlock = true;
        game.GetActivityProInfo(1)->IsUnlock = true;
        Client::Ins->Bag->AcquireItemInfo(ItemType::Gold)->ChangeAmount(900, false);
        if (GetParam() == Start::SeasonEnd) {
            game.ActivityAdventureStart();
            // Takes all but 90 of the season's length off its end, so a season just begun at full
            // length has 90 left and can run out during play.
            game.ActivityAdventureEndTime -= GameModule::ActivityAdventureDuration - 90;
            game.AddOneAdventureBox(2);
            game.AddOneAdventureBox(4);
        }
        Restart();
    }

    void DoSomething() {
        // The gap between two limits is the chance in 1000: a double tap has 580 - 480 = 100, or
        // one in ten, and the restart at the end has the 3 that are left. The limits must keep
        // rising.
        const int roll = Below(1000);
        if (roll < 480) return TapSomething(1);
        if (roll < 580) return TapSomething(2);
        if (roll < 630) return Send("tap " + Spelled(Anywhere()));
        if (roll < 780) return DragSomething();
        if (roll < 830) return UseTwoFingers();
        if (roll < 870) return Send(fmt::format("wheel {} {}", Spelled(Anywhere()), Below(7) - 3));
        if (roll < 910) return Send("key Escape");
        if (roll < 960) return SolveWhatIsOpen();
        if (roll < 975) return Send(Below(3) == 0 ? "network off" : "network on");
        if (roll < 985) return JumpClock();
        if (roll < 997) return GoAway();
        Note("restart");
        Below(2) == 0 ? Restart() : RestartAfterKill();
    }

    void Linger() {
        const int roll = Below(100);
        Send(fmt::format("wait {}", roll < 35 ? 0 : roll < 65 ? 0.1 : roll < 95 ? 0.4 : 2));
    }

    testing::AssertionResult IsSound() {
        // An input may have quit the game, which is no failure here; it has to run again before
        // its screens and modules are read.
        if (!Game().IsRunning()) Restart();
        const std::vector<std::string> errors = Game().TakeLog().Errors;
        if (!errors.empty()) return Failure("logged: " + errors.front());
        if (Screens().empty()) return Failure("no screen is open");
        for (const ItemType item : {ItemType::Gold, ItemType::Diamond, ItemType::Key_AdventureBox}) {
            if (Client::Ins->Bag->AcquireItemInfo(item)->Amount < 0) return Failure("a balance is negative");
        }
        if (Client::Ins->Player->GetStamina() < 0) return Failure("the stamina is negative");
        return testing::AssertionSuccess();
    }

    // By the back key and by whatever can be pressed, as a lost player would.
    testing::AssertionResult FindsTheWayHome() {
        for (int attempt = 0; attempt < 1500; ++attempt) {
            if (const testing::AssertionResult sound = IsSound(); !sound) return sound;
            if (IsShown("TabPuzzle") && Game().Find("TabPuzzle").IsPressable())
                return testing::AssertionSuccess();
            // In a tutorial the back key may only offer to quit, after which it would begin again.
            const bool isGuided = IsOpen("UI/GameGuideBoard") || IsShown("TipGuideBoard");
            // Turns 0, 4, 8 and so on press the back key, unless a guide is open; the others tap.
            attempt % 4 == 0 && !isGuided ? Send("key Escape") : TapSomething(1);
            Send("wait 0.4");
        }
        return Failure("there is no way home");
    }

private:
    // From 0 to limit - 1, so the limit must be above zero. A plain remainder gives the same
    // numbers with each standard library, which std::uniform_int_distribution does not promise.
    int Below(int limit) { return static_cast<int>(_dice() % limit); }
    // Braces are evaluated from left to right, so x is drawn before y. Dice of 500 and 250 on a
    // window of 1000 by 2000 give (500, 500).
    Vec2 Anywhere() { return Vec2{Below(1000), Below(1000)} / 1000.f * screen::PixelSize(); }
    static std::string Spelled(Vec2 place) { return fmt::format("{:.1f} {:.1f}", place.x, place.y); }

    static void WinOnPaper(int id) {
        GameModule& game = *Client::Ins->Game;
        // Comes before GetJigsawPiece, which takes no id and so depends on what the module holds
        // by then.
        game.InitLevel(id, LevelType::Normal);
        LevelInfo& level = *game.GetLevelInfo(id);
        level.PuzzleIndex = 1;
        level.isCompleted = level.isRewarded = true;
        level.isResolving = false;
        game.GetJigsawPiece();
    }

    void Note(std::string what) {
        constexpr size_t Remembered = 60;
        _recent.push_back(std::move(what));
        if (_recent.size() > Remembered) _recent.pop_front();
    }

    void Send(const std::string& command) {
        // Noted first, so that a command which throws is already in the list.
        Note(command);
        Execute(Game(), command);
    }

    testing::AssertionResult Failure(const std::string& problem) {
        return testing::AssertionFailure()
               << fmt::format("{}\non {} after:\n{}", problem, Screens(), fmt::join(_recent, "\n"));
    }

    // Each group of siblings is as likely as any other, or a board's cells would get nearly every press.
    Vec2 SomewherePressable() {
        std::vector<std::vector<DisplayedObject>> groups;
        const SceneObject* lastGroup = nullptr;
        for (const DisplayedObject& shown : DisplayedObject::All()) {
            if (!shown.Object->GetComponent<PressHandler>()) continue;
            const SceneObject* group =
                shown.Object->GetComponent<GridCell>() ? nullptr : shown.Object->Parent();
            // Opens a new group when the parent differs from the last one. Cells count as parent
            // null, which lastGroup also begins with, so a first cell needs the test for empty.
            // With 225 cells and three sibling buttons there are two groups, and a button has a
            // chance of 1/6, not 1/228.
            if (std::exchange(lastGroup, group) != group || groups.empty()) groups.emplace_back();
            groups.back().push_back(shown);
        }
        for (int attempt = 0; attempt < 40 && !groups.empty(); ++attempt) {
            const std::vector<DisplayedObject>& group = groups[Below(static_cast<int>(groups.size()))];
            const DisplayedObject& shown = group[Below(static_cast<int>(group.size()))];
            if (!shown.IsPressable()) continue;
            Note("# " + shown.Object->Path());
            return shown.Place.Center();
        }
        return Anywhere();
    }

    void TapSomething(int times) {
        const Vec2 place = SomewherePressable();
        for (int i = 0; i < times; ++i) Send("tap " + Spelled(place));
    }

    void DragSomething() {
        const Vec2 from = Below(2) == 0 ? SomewherePressable() : Anywhere();
        const Vec2 to = Anywhere();
        Send("down 0 " + Spelled(from));
        // Stops at 10%, 60% and the whole way: from x 100 to 200 that is 110, 160 and 200.
        for (const float share : {0.1f, 0.6f, 1.f}) Send("move 0 " + Spelled(Lerp(from, to, share)));
        if (Below(10) == 0) Send("key Escape");
        Send("up 0");
    }

    void UseTwoFingers() {
        Send("down 0 " + Spelled(SomewherePressable()));
        if (Below(2) == 0) Send("move 0 " + Spelled(Anywhere()));
        Send("down 1 " + Spelled(SomewherePressable()));
        for (int moves = Below(4); moves > 0; --moves)
            Send(fmt::format("move {} {}", Below(2), Spelled(Anywhere())));
        const int first = Below(2);
        Send(fmt::format("up {}", first));
        Send(fmt::format("up {}", 1 - first));
    }

    void JumpClock() {
        // 700 and 4000 stand twice and so come up in two of eight jumps each; the negative ones
        // set the clock back.
        constexpr int Jumps[] = {-90000, -700, 700, 700, 4000, 4000, 30000, 90000};
        Send(fmt::format("clock {}", Jumps[Below(std::ssize(Jumps))]));
    }

    void GoAway() {
        Send("pause");
        JumpClock();
        Send("resume");
    }

    // Random strokes never win, and half of the game lies behind a win. This may well fail: in the wrong
    // mode, zoomed in, or under a dialog.
    void SolveWhatIsOpen() {
        constexpr int LargestSolved = 15;
        const auto isOpen = [this] {
            return Game().IsRunning() && GameBoard::Ins() && GameBoard::Ins()->Game();
        };
        if (!isOpen() || Puzzle().Size() > LargestSolved) return TapSomething(1);
        Note("solve");
        for (const BLpoint cell : Puzzle().Answer().Cells()) {
            // The mark is read again before each tap: a cell that agrees with the answer gets
            // none, and one still wrong after two is left. A tap may close the board or open a
            // dialog, so both are looked at first.
            for (int taps = 0; taps < 2 && isOpen() && Screens().back() == "UI/TopPanel"; ++taps) {
                const BlockType mark = Puzzle().BlockTypes()[cell];
                if ((mark == BlockType::Black) != Puzzle().Answer()[cell]) TapCell(cell);
            }
            if (!isOpen()) return;
        }
    }

    std::mt19937 _dice;
    std::deque<std::string> _recent;
};

TEST_P(RandomPlay, NeverBreaksTheGame) {
    constexpr int InputsBetweenWaysHome = 150;
    Begin();
    const int inputs = EnduranceSetting("TALLYGRID_INPUTS", 450);
    for (int input = 1; input <= inputs; ++input) {
        DoSomething();
        Linger();
        ASSERT_TRUE(IsSound()) << "\nat input " << input;
        if (input % InputsBetweenWaysHome != 0) continue;
        ASSERT_TRUE(FindsTheWayHome()) << "\nat input " << input;
    }
}

// The index is the place in testing::Values below, so that list and these names must keep the same
// order.
std::string NameOf(const testing::TestParamInfo<Start>& start) {
    return std::array{"NewSave", "MidGame", "SeasonEnd"}[start.index];
}

INSTANTIATE_TEST_SUITE_P(From, RandomPlay, testing::Values(Start::NewSave, Start::MidGame, Start::SeasonEnd),
                         NameOf);

}  // namespace
}  // namespace tallygrid
