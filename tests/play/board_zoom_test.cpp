/*
 * Drives the puzzle board with simulated fingers, wheel and buttons, and checks how the grid zooms
 * and pans and how the clue strips along its sides follow. Open starts a level and keeps the
 * grid's resting rectangle, which Zoom divides by, so a test has to open a board before it reads a
 * zoom. Pinch and Pan then put two fingers down, move both and lift them. Several tests compare
 * Marks from before and after a gesture, to tell a moved view from a painted cell.
 */
#include "engine/graphics/text.h"
#include "engine/scene/screen.h"
#include "play/puzzle_fixture.h"

namespace tallygrid {
namespace {

class BoardZoom : public PuzzleFixture {
protected:
    void Open(int side) {
        LaunchAtHome();
        OpenLevel(LevelOfSide(side));
        // Measured before any gesture, so this width stands for a zoom of 1.
        _wholeGrid = Grid();
    }

    Rect Grid() { return Game().Find("BlockBg").Place; }
    Rect Strips(const char* kind) { return Game().Find(fmt::format("{}Limit_Layout", kind)).Place; }
    float Zoom() { return Grid().Width() / _wholeGrid.Width(); }

    // Two fingers move apart by `spread` window pixels, 150 of which add 1 to the zoom.
    void Pinch(Vec2 middle, float spread) {
        // The nearer ends of the gesture are 40 pixels apart either way, so the fingers never
        // cross. A spread of 150 goes from 40 to 190 pixels apart; one of -100 starts 140 apart
        // and ends at 40.
        const Vec2 reach{spread > 0 ? 20 : 20 - spread / 2, 0};
        const Vec2 step{spread / 2, 0};
        Game().Down(0, middle - reach);
        Game().Down(1, middle + reach);
        input::Push({InputEvent::Kind::Move, 0, middle - reach - step});
        Game().Move(1, middle + reach + step);
        Game().Up(1);
        Game().Up(0);
    }

    void Pan(Vec2 way) {
        const Vec2 start{300, 520};
        // Both fingers travel the same way and stay 40 pixels apart, so a pan carries no spread
        // that could count as zoom.
        const Vec2 apart{40, 0};
        Game().Down(0, start);
        Game().Down(1, start + apart);
        input::Push({InputEvent::Kind::Move, 0, start + way});
        Game().Move(1, start + apart + way);
        Game().Up(0);
        Game().Up(1);
    }

    // Where the digits of a clue stand, in window pixels.
    Rect InkOf(std::string_view clues) {
        const Text& text = Game().Find(clues).Object->Require<Text>();
        const float height = text.Layout().Size * TextLayout::CapHeight;
        std::optional<Rect> ink;
        for (const PlacedGlyph& glyph : text.Layout().Glyphs) {
            const Vec2 a = screen::ToPixels(text.Object().ToScreen(glyph.Pen));
            // A glyph's box spans its advance and the height of a capital, which suits digits; a
            // letter's descender would stick out of it.
            const Vec2 b = screen::ToPixels(text.Object().ToScreen(glyph.Pen + Vec2{glyph.Advance, height}));
            // The union sorts the two corners, whichever of them lies higher once in window
            // pixels.
            const Rect box = Rect{a, a}.Union({b, b});
            ink = ink ? ink->Union(box) : box;
        }
        // Throws if the text has no glyphs, so callers ask only for clues that are shown.
        return ink.value();
    }

    // The strips on display that the other strips cut. Each of their clues is whole beyond that cut, or
    // hidden.
    int CheckCutStrips(int side) {
        // Window pixels run left to right and top down, as the strips do.
        const auto check = [this](const std::string& strip, int axis, float edge) {
            if (!IsShown(strip)) return 0;
            const Rect place = Game().Find(strip).Place;
            // Only a strip that straddles the edge counts. With the edge at 100, a strip from 90
            // to 110 is cut, and one from 100 to 120 is not.
            if (place.Min[axis] >= edge || place.Max[axis] <= edge) return 0;
            const std::string clues = strip + "/Clues";
            // Half a pixel is allowed for rounding. Hidden clues pass without being measured.
            EXPECT_TRUE(!IsShown(clues) || InkOf(clues).Min[axis] >= edge - 0.5f) << strip;
            return 1;
        };
        // The row strips' right end cuts the column strips along x, axis 0, and the column strips'
        // lower end cuts the row strips along y, axis 1.
        const float rowsEnd = Strips("Row").Max.x;
        const float columnsEnd = Strips("Col").Max.y;
        int cut = 0;
        for (int i = 0; i < side; ++i)
            cut += check(fmt::format("Col{}", i), 0, rowsEnd) + check(fmt::format("Row{}", i), 1, columnsEnd);
        return cut;
    }

    Rect _wholeGrid;
};

TEST_F(BoardZoom, ASmallBoardDoesNotZoomAndKeepsItsStroke) {
    Open(15);
    const BLpoint cell{7, 7};
    Game().Down(0, CenterOfCell(cell));
    Game().Down(1, CenterOfCell({7, 9}));
    Game().Move(1, CenterOfCell({7, 14}));
    // On this size the second finger neither moves the grid nor takes back what the first has
    // painted, unlike on the 20 board further down.
    Game().Up(1);
    Game().Up(0);

    EXPECT_EQ(Grid(), _wholeGrid);
    EXPECT_EQ(Puzzle().BlockTypes()[cell], BlockType::Black);
    EXPECT_FALSE(IsShown("BtnMove"));
}

TEST_F(BoardZoom, APinchKeepsItsMiddleInPlaceAndStopsAtTheLimits) {
    Open(35);
    const std::vector<std::string> untouched = Marks();
    // Taken at zoom 1, as the depth is compared again after the pinches.
    const float stripDepth = Strips("Row").Width();
    // Cells are given as row, then column, so this is row 12, column 20.
    const Vec2 middle = CenterOfCell({12, 20});

    Pinch(middle, 150);
    Pinch(middle, 75);
    // The pinches add up: 1 + 150/150 + 75/150 = 2.5.
    EXPECT_NEAR(Zoom(), 2.5, 0.01);
    EXPECT_LT(Length(CenterOfCell({12, 20}) - middle), 0.5);
    EXPECT_NEAR(CenterOf("Row14").y, CenterOfCell({14, 20}).y, 0.5);
    EXPECT_NEAR(CenterOf("Col24").x, CenterOfCell({14, 24}).x, 0.5);
    // The strips grow less than the grid does, 1.5 times against 2.5.
    EXPECT_NEAR(Strips("Row").Width(), stripDepth * 1.5, 0.01);
    EXPECT_TRUE(IsShown("ToggleZoom/On") && IsShown("BtnMove"));
    EXPECT_EQ(Marks(), untouched);
    // Comes after the comparison of marks, since this stroke is meant to change them.
    Stroke({12, 18}, {12, 22});
    Shot("board-zoomed");

    // Thirty notches overshoot by far, so what is read afterwards is the limit: 3.5 going in and
    // 0.8 going out.
    Game().Wheel(middle, 30);
    EXPECT_NEAR(Zoom(), 3.5, 0.01);
    Game().Wheel(middle, -30);
    EXPECT_NEAR(Zoom(), 0.8, 0.01);
    EXPECT_TRUE(IsShown("ToggleZoom/Off") && !IsShown("BtnMove"));
}

TEST_F(BoardZoom, ASecondFingerTakesBackAStrokeButNoHint) {
    Open(20);
    Tap("ToggleTip");
    Game().Down(0, CenterOfCell({3, 3}));
    // In hint mode too the second finger calls off the first one's touch, so no hint may be given.
    Game().Down(1, CenterOf("Row9"));
    Game().Up(1);
    Game().Up(0);
    EXPECT_FALSE(Puzzle().HasAnyTip());
    Tap("Row10");
    Pinch(CenterOfCell({3, 10}), 10);
    Tap("ToggleTip");
    const std::vector<std::string> hinted = Marks();
    // Row 10 has no '.' left, which shows that the hint was given and that the pinch after it took
    // nothing back.
    EXPECT_EQ(hinted[10].find('.'), std::string::npos);

    Game().Down(0, CenterOfCell({8, 4}));
    Game().Move(0, CenterOfCell({8, 12}));
    EXPECT_NE(Marks(), hinted);
    Game().Down(1, CenterOfCell({12, 12}));
    Game().Up(1);
    // The first finger is still down and moves on, but a stroke once taken back must not resume.
    Game().Move(0, CenterOfCell({8, 15}));
    Game().Up(0);

    EXPECT_EQ(Marks(), hinted);
    // A hint and a stroke were made, yet one entry remains: the stroke taken back leaves none to
    // undo.
    EXPECT_EQ(Puzzle().operateStack_Pre.size(), 1u);
}

TEST_F(BoardZoom, PinnedStripsCutNoClueInHalf) {
    Open(35);
    Pinch(CenterOfCell({12, 20}), 225);
    int cut = 0;
    for (int step = 0; step < 8; ++step) {
        // Checked before each pan, so the eight looks run from the pinched view to one panned
        // seven times, by 49 and 35 pixels in all if no limit stops it.
        cut += CheckCutStrips(35);
        Pan({7, 5});
    }
    Shot("board-zoomed-strips");
    // Without this the test would also pass if no strip ever lay across an edge.
    EXPECT_GT(cut, 8);
}

TEST_F(BoardZoom, StripsStayAtTheEdgeOfAPanUnlessLetGo) {
    Open(25);
    Pinch(_wholeGrid.Center(), 150);
    // The way is split in two because a finger that starts at x 300 would end at -280, outside the
    // window, if it went 580 pixels at once.
    for (int i = 0; i < 2; ++i) Pan({-290, -290});

    EXPECT_NEAR(Grid().Max.x, 405, 0.5);
    EXPECT_NEAR(Strips("Row").Min.x, 0, 0.5);
    EXPECT_LE(Game().Find("BtnUndo").Place.Max.y, Strips("Col").Min.y);
    Tap("ToggleHideRows");
    EXPECT_FALSE(IsShown("RowLimit_Layout"));
    Shot("board-panned");
    Tap("ToggleHideRows");

    // Asks for 760 pixels across, more than the board allows, so the grid's left side comes to
    // rest at its limit.
    for (int i = 0; i < 4; ++i) Pan({190, 200});
    EXPECT_NEAR(Grid().Min.x, 270, 0.5);
    EXPECT_FALSE(IsShown("ToggleHideRows") || IsShown("ToggleHideCols"));
}

TEST_F(BoardZoom, TheToggleRecallsTheLastZoomedViewAndTheMoveButtonPansOnce) {
    Open(30);
    Tap("ToggleZoom");
    EXPECT_NEAR(Zoom(), 1.5, 0.01);

    const std::vector<std::string> untouched = Marks();
    const Vec2 before = Grid().Center();
    Tap("BtnMove");
    EXPECT_FALSE(IsShown("BtnMove"));
    Drag({300, 520}, {360, 550});
    // The grid follows the finger one to one: from 300, 520 to 360, 550 is 60 across and 30 down.
    EXPECT_LT(Length(Grid().Center() - before - Vec2(60, 30)), 0.5);
    EXPECT_EQ(Marks(), untouched);

    const Rect moved = Grid();
    Tap("ToggleZoom");
    EXPECT_EQ(Grid(), _wholeGrid);
    Tap("ToggleZoom");
    // Compared exactly, as the view has to come back as it was left, pan included.
    EXPECT_EQ(Grid(), moved);
    EXPECT_TRUE(IsShown("BtnMove"));
    // The move button served for one drag only, so this one paints.
    Drag({300, 520}, {360, 520});
    EXPECT_NE(Marks(), untouched);
}

TEST_F(BoardZoom, TheBoardRestsBeneathADialog) {
    Open(20);
    Tap("BtnSettings");
    Wait(0.4);
    Game().Wheel({20, 500}, 2);
    EXPECT_EQ(Grid(), _wholeGrid);

    Game().Key("Escape");
    Wait(0.4);
    // The same turn of the wheel does zoom once the dialog is gone, which shows that the dialog
    // was what held the board still.
    Game().Wheel({300, 500}, 2);
    EXPECT_GT(Zoom(), 1.2);
}

}  // namespace
}  // namespace tallygrid
