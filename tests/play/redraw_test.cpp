#include "engine/graphics/draw_list.h"
#include "play/season_fixture.h"

namespace tallygrid {
namespace {

// The first normal level of side 5.
constexpr int House = 42;
// Two seconds at rest, and the most of them that may change: a few looks a second.
constexpr int StillFrames = 120;
constexpr int MostStillRedrawn = 12;

// The activities of a player who has won enough levels: the first challenge, whose chosen tile blinks, and
// the first picture with a won piece waiting, to which a hand shows the way.
JObject UnlockedActivities() {
    return JObject::Parse(R"({"ModGame": {
        "ActivityProInfo": {"1": {"IsUnlock": true}},
        "ActivityPictureInfo": {"1": {"IsUnlock": true, "HasChip": true}}
    }})");
}

// Frames drawn only where they differ from the last one, over it, as the window and `drive` draw them,
// against the same frames drawn whole.
class Redraw : public SeasonFixture {
protected:
    Redraw() { Options.Size = Vec2{270, 480}; }

    // Records the frame as it stands and compares the two ways; gives the share of the window drawn anew.
    float Compare(const std::string& step) {
        DrawList frame;
        frame.Record();
        const std::vector<Rect> damage = frame.Damage(_shown);
        frame.Rasterize(_kept, damage);
        const Bitmap whole = frame.Rasterize();
        const auto differing = std::ranges::mismatch(_kept.Pixels, whole.Pixels).in1 - _kept.Pixels.begin();
        EXPECT_EQ(differing, static_cast<std::ptrdiff_t>(whole.Pixels.size()))
            << step << ": the first pixel that differs is at (" << differing % whole.Width << ", "
            << differing / whole.Width << ")";
        _shown = std::move(frame);
        float drawn = 0;
        for (const Rect& region : damage) drawn += region.Width() * region.Height();
        return drawn / (whole.Width * whole.Height);
    }

    // The largest share drawn anew over that many frames.
    float Frames(const std::string& step, int count) {
        float largest = 0;
        for (int i = 0; i < count; ++i) {
            Game().RunFrames(1);
            largest = std::max(largest, Compare(fmt::format("{}, frame {}", step, i)));
        }
        return largest;
    }

    float Stroke(BLpoint from, BLpoint to) {
        Game().Down(0, CenterOfCell(from));
        float largest = Compare("a finger down");
        Game().Move(0, CenterOfCell(to));
        largest = std::max(largest, Compare("a stroke"));
        Game().Up(0);
        return std::max(largest, Compare("a finger up"));
    }

    float Tap(std::string_view path) {
        PuzzleFixture::Tap(path);
        return Compare(fmt::format("a tap on {}", path));
    }

    // Each page of the home screen and the settings above it, once what opens them is over, change in no
    // more frames of two seconds than a loop at a few looks a second gives, as in the window, where each
    // costs a copy of the whole frame. So do the cards of the activity page, which keeps its scroll when the
    // player comes back to it.
    void ExpectEveryPageNearlyStill() {
        const auto expectStill = [this](const std::string& step) {
            Wait(5);
            _shown.Record();
            int redrawn = 0;
            for (int i = 0; i < StillFrames; ++i) {
                Game().RunFrames(1);
                DrawList frame;
                frame.Record();
                redrawn += frame != _shown ? 1 : 0;
                _shown = std::move(frame);
            }
            EXPECT_LE(redrawn, MostStillRedrawn) << step;
        };
        expectStill("the puzzles page");
        for (const char* tab : {"TabShop", "TabJigsaw", "TabTasks"}) {
            PuzzleFixture::Tap(tab);
            expectStill(tab);
        }
        PuzzleFixture::Tap("BtnSettings");
        expectStill("settings");
        Game().Key("Escape");
        Wait(1);
        PuzzleFixture::Tap("TabActivity");
        expectStill("TabActivity");
        for (const char* card : {"PictureSection", "ChallengeSection"}) {
            ScrollToCard(card);
            expectStill(card);
        }
        PuzzleFixture::Tap("TabPuzzle");
        Wait(1);
        PuzzleFixture::Tap("TabActivity");
        expectStill("back on the activity page");
    }

private:
    DrawList _shown;
    Bitmap _kept;
};

TEST_F(Redraw, TurnsTheHomePagesAndOpensADialog) {
    LaunchAtHome();
    EXPECT_EQ(Compare("the home screen"), 1);
    EXPECT_LT(Frames("at rest", 10), 0.05);

    for (const char* tab : {"TabActivity", "TabJigsaw", "TabShop", "TabPuzzle"}) {
        Tap(tab);
        EXPECT_EQ(Frames(tab, 40), 1) << tab;
    }
    Tap("BtnSettings");
    EXPECT_GT(Frames("the settings opening", 30), 0);
}

TEST_F(Redraw, LeavesEveryPageNearlyStillOfflineWhereTheFreeVideosWait) {
    Options.IsOffline = true;
    LaunchAtHome(UnlockedActivities());
    ExpectEveryPageNearlyStill();
}

// Put off with "Later", the season's notice leaves a bubble over the activity tab, and on the map an arrow
// points at the next level.
TEST_F(Redraw, LeavesEveryPageNearlyStillInTheSeason) {
    LaunchAtNotice(UnlockedActivities());
    PuzzleFixture::Tap("BtnClose");
    ASSERT_TRUE(IsShown("TabActivity/HintBubble"));
    ExpectEveryPageNearlyStill();
}

TEST_F(Redraw, ShowsTheWinOfALevel) {
    LaunchAtHome();
    OpenLevel(House);
    Frames("the board opening", 30);
    SolveLevel();
    EXPECT_EQ(Frames("the win", 120), 1);
}

// While the finish dialog's confetti falls, each look of it is drawn around its slips rather than whole, in
// every other frame.
TEST_F(Redraw, DrawsTheFallingConfettiAroundItsSlips) {
    LaunchAtHome();
    OpenLevel(House);
    SolveLevel();
    // Until the dialog has moved in, and its Continue has faded in.
    Wait(4);
    Compare("the finish dialog");
    int redrawn = 0;
    float drawn = 0;
    for (int i = 0; i < StillFrames; ++i) {
        Game().RunFrames(1);
        const float share = Compare(fmt::format("the confetti, frame {}", i));
        redrawn += share > 0 ? 1 : 0;
        drawn += share;
    }
    EXPECT_GE(redrawn, StillFrames / 2 - 1);
    EXPECT_LE(redrawn, StillFrames / 2 + 1);
    EXPECT_LT(drawn / redrawn, 0.4);
}

TEST_F(Redraw, DrawsStrokesOnAZoomedBoardAndItsPanning) {
    LaunchAtHome();
    OpenLevel(LevelOfSide(35));
    Frames("the board opening", 30);
    EXPECT_LT(Stroke({17, 10}, {17, 20}), 0.1);

    const Vec2 middle = CenterOfCell({12, 20});
    Game().Wheel(middle, 30);
    Frames("the zoom", 20);
    EXPECT_LT(Stroke({12, 19}, {12, 21}), 0.1);

    const Vec2 start{135, 260}, apart{20, 0}, way{-45, -30};
    Game().Down(0, start);
    Game().Down(1, start + apart);
    input::Push({InputEvent::Kind::Move, 0, start + way});
    Game().Move(1, start + apart + way);
    Compare("the panning");
    Game().Up(0);
    Game().Up(1);
    Frames("after the panning", 10);
}

}  // namespace
}  // namespace tallygrid
