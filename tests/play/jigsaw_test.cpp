/*
 * Drives the jigsaw pages with fingers, mouse and wheel, and checks the result on the board and in
 * the save. OpenCollection awards pieces to the records, sets the coins and restarts, so that a
 * test begins with a known picture. Carry and DragPiece then move pieces between the tray and the
 * slots. Most tests end with Reopen and SavedPlaces, which show that what was on the board has
 * reached the save. The later tests cover the magnet, which pays coins to send a piece home, and
 * the two boards that six jigsaws share.
 */
#include <fmt/format.h>

#include "client/core/client.h"
#include "engine/scene/screen.h"
#include "game/items/bag_module.h"
#include "game/progress/game_module.h"
#include "game/tasks/task_module.h"
#include "play/puzzle_fixture.h"
#include "screens/jigsaw/jigsaw_manager.h"
#include "screens/jigsaw/jigsaw_piece_in_board_icon_info.h"

namespace tallygrid {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Cell = JigsawPiecePos;

// A default position stands for no slot at all. The same value marks a tray piece in the records
// and in the save.
constexpr Cell InTray{};
// In window pixels, at half the reference size.
constexpr Vec2 BelowCopy{0, 75};

// With one position a piece lies in the tray, as in {{3, 4}}. With two it lies on the board, so
// {{5, 5}, {8, 2}} belongs on (5, 5) but rests on (8, 2).
struct Piece {
    Cell Correct;
    Cell Current = InTray;
};

// Every piece on its slot, but for the last ones, which are left out.
std::vector<Piece> PictureWithout(int missing) {
    // The picture has 105 slots, so leaving out 85 gives 20 pieces.
    std::vector<Piece> pieces;
    for (int index = 0; index < jigsaw_board::CellCount - missing; ++index) {
        pieces.push_back({jigsaw_board::GetXYFromID(index), jigsaw_board::GetXYFromID(index)});
    }
    return pieces;
}

class JigsawTest : public PuzzleFixture, public Tracked {
protected:
    void OpenCollection(const std::map<int, std::vector<Piece>>& jigsaws, int coins = 200) {
        LaunchAtHome();
        for (const auto& [id, pieces] : jigsaws) {
            for (const Piece& piece : pieces) Award(id, piece);
        }
        // The guide flag and the coins are set before Reopen, so the restarted game opens the
        // jigsaws with everything in place. With the guide left on, its finger could appear over
        // the board.
        Client::Ins->Game->JigsawGuide = false;
        Coins().SetAmount(coins, false);
        Reopen();
    }

    void Reopen() {
        Restart();
        TaskModule::EventOnCompleteJigsawPiece.Register(this, [this] { ++CompletedPieces; });
        Tap("TabJigsaw");
        Wait(0.6);
    }

    static void Award(int jigsawID, Piece piece) {
        auto& pieces = Client::Ins->Game->GetJigsawInfo(jigsawID)->PuzzlePieceInfos;
        // Numbers start at 1 and follow the order of the awards. The two flags are derived from
        // the positions: placed means not in the tray, completed means on its own slot.
        JigSawPieceInfo& record = pieces.Add(pieces.Count() + 1, {});
        record.JigsawID = jigsawID;
        record.PosCorrect = piece.Correct;
        record.PosCurrent = piece.Current;
        record.SetPlaced(piece.Current != InTray);
        record.SetCompleted(piece.Current == piece.Correct);
    }

    static BagItemInfo& Coins() { return *Client::Ins->Bag->AcquireItemInfo(ItemType::Gold); }
    static std::string SlotPath(Cell cell) { return fmt::format("jigsaw{}", jigsaw_board::IndexOf(cell)); }
    JigsawPieceInBoardIconInfo& Slot(Cell cell) {
        return Game().Find(SlotPath(cell)).Object->Require<JigsawPieceInBoardIconInfo>();
    }
    bool Shows(Cell slot, Cell piece, int jigsawID = 1) {
        // Compares the picture in the slot with the sprite cut for that piece, so it tests what is
        // drawn and not what the records say.
        return Slot(slot).Picture() ==
               JigsawManager::Ins()->GetJigsawPieceSpriteFromXY(jigsawID, piece.x, piece.y);
    }

    // Sets out straight up, and stops with the floating copy over `place`, which lies `belowCopy` above the
    // finger or the pointer.
    void Carry(std::string_view from, Vec2 place, Vec2 belowCopy = BelowCopy) {
        // The finger stays down at the end, so a test can look at the piece in the air. The caller
        // has to lift it.
        const Vec2 start = CenterOf(from);
        Game().Down(0, start);
        // The first step goes 15 pixels straight up, because a sideways one could scroll the tray
        // instead of lifting the piece.
        Game().Move(0, start - Vec2{0, 15});
        Game().Move(0, place + belowCopy + Vec2{1, 0});
        Game().Move(0, place + belowCopy);
    }
    void DragPiece(std::string_view from, Cell to) {
        Carry(from, CenterOf(SlotPath(to)));
        Game().Up(0);
    }
    void TurnPage(std::string_view button) {
        Tap(fmt::format("JigsawPager/{}", button));
        Wait(0.4);
    }

    JObject SavedJigsaw(int id) const {
        return SaveFile()["ModGame"]["JigsawInfo"][std::to_string(id)].AsObject();
    }
    // Where the save has the pieces, in the order in which they were won.
    std::vector<Cell> SavedPlaces(int id = 1) const {
        std::vector<Cell> places;
        const JObject pieces = SavedJigsaw(id)["PuzzlePieceInfo"].AsObject();
        for (const auto& [number, piece] : pieces.Members()) {
            places.push_back({piece["X_Current"].AsInt(), piece["Y_Current"].AsInt()});
            const Cell correct{piece["X_Correct"].AsInt(), piece["Y_Correct"].AsInt()};
            // Each reading of the places also checks that the saved flags agree with the
            // positions.
            EXPECT_EQ(piece["isCompleted"].AsBool(), places.back() == correct);
            EXPECT_EQ(piece["isPlaced"].AsBool(), places.back() != InTray);
        }
        return places;
    }

    // Reopen does not reset this count, so the tests compare it before they reopen.
    int CompletedPieces = 0;
};

TEST_F(JigsawTest, AWonPieceWaitsInTheTrayAndAFingerShowsItsWayUntilItIsPlaced) {
    LaunchAtHome();
    OpenLevel(LevelOfSide(5));
    SolveLevel();
    Wait(6);
    Tap("BtnContinue");
    Wait(2);
    EXPECT_FALSE(IsShown("EffectFinger"));

    Tap("TabJigsaw");
    Wait(1.2);
    Shot("jigsaw-guide");
    ASSERT_TRUE(IsShown("EffectFinger"));
    // The test does not choose which piece the level awards, so its slot is read from the record.
    const Cell home = Client::Ins->Game->GetJigsawInfo(1)->PuzzlePieceInfos.Values().at(0)->PosCorrect;
    Carry("Piece1", CenterOf(SlotPath(home)));
    EXPECT_TRUE(IsDrawnOver("SelectedJigsawCell", "EffectFinger"));
    Game().Up(0);
    Wait(1.7);
    EXPECT_FALSE(IsShown("EffectFinger"));

    Reopen();
    EXPECT_THAT(SavedPlaces(), ElementsAre(home));
    EXPECT_FALSE(SaveFile()["ModGame"]["JigsawGuide"].AsBool());
    EXPECT_FALSE(IsShown("Imgbackground2"));
    EXPECT_TRUE(IsShown("GoTipsBtnMask"));
}

TEST_F(JigsawTest, ATrayPieceLocksOnItsSlotRestsOnAnotherAndStaysAwayFromATakenOne) {
    OpenCollection({{1, {{{3, 4}}, {{5, 5}}, {{1, 1}}}}});
    HostCallNames();
    Carry("Piece1", CenterOf(SlotPath({3, 4})));
    Shot("jigsaw-drag");
    EXPECT_LT(Length(CenterOf("SelectedJigsawCell") - CenterOf(SlotPath({3, 4}))), 1);
    // The slot under the floating copy takes on a tint while the piece could be dropped there.
    EXPECT_EQ(Slot({3, 4}).Object().Find("ImageJigsaw")->Require<Image>().GetColor(),
              Color::FromBytes(200, 210, 220));
    Game().Up(0);
    EXPECT_FALSE(IsShown("SelectedJigsawCell"));
    EXPECT_EQ(CompletedPieces, 1);
    EXPECT_TRUE(IsShown("EffectJigsaw"));

    // The tray closes up after each piece that leaves, so "Piece1" is a new piece each time. The
    // first line rests the (5, 5) piece on (8, 2). The second tries the (1, 1) piece on the same
    // slot and is refused.
    DragPiece("Piece1", {8, 2});
    DragPiece("Piece1", {8, 2});
    // Two drags that must change nothing: a drop outside the board, and an attempt to move the
    // piece already locked on (3, 4).
    Carry("Piece1", CenterOf("JigsawCell/TxtTitle"));
    Game().Up(0);
    DragPiece(SlotPath({3, 4}), {4, 4});
    EXPECT_EQ(CompletedPieces, 1);

    Reopen();
    EXPECT_THAT(SavedPlaces(), ElementsAre(Cell{3, 4}, Cell{8, 2}, InTray));
    EXPECT_TRUE(Shows({8, 2}, {5, 5}));
}

TEST_F(JigsawTest, UnderTheMouseThePieceSitsAtThePointerAndDropsThere) {
    OpenCollection({{1, {{{3, 4}}, {{5, 5}, {8, 2}}}}});
    Game().UseMouse(true);
    // With the mouse the copy sits right at the pointer, so there is no distance to add to the
    // target.
    Carry("Piece1", CenterOf(SlotPath({3, 4})), Vec2(0));
    EXPECT_LT(Length(CenterOf("SelectedJigsawCell") - CenterOf(SlotPath({3, 4}))), 1);
    Game().Up(0);
    Carry(SlotPath({8, 2}), CenterOf(SlotPath({5, 5})), Vec2(0));
    EXPECT_LT(Length(CenterOf("SelectedJigsawCell") - CenterOf(SlotPath({5, 5}))), 1);
    Game().Up(0);
    EXPECT_EQ(CompletedPieces, 2);

    Reopen();
    EXPECT_THAT(SavedPlaces(), ElementsAre(Cell{3, 4}, Cell{5, 5}));
}

TEST_F(JigsawTest, ABoardPieceMovesBouncesOffATakenSlotAndLeavesForTheTray) {
    OpenCollection({{1, {{{2, 2}, {6, 6}}, {{6, 6}, {2, 2}}, {{9, 9}, {4, 7}}, {{1, 1}}}}});
    // A tap without movement must not lift the piece.
    Game().Tap(CenterOf(SlotPath({6, 6})));
    DragPiece(SlotPath({6, 6}), {2, 2});
    EXPECT_TRUE(Shows({6, 6}, {2, 2}));
    EXPECT_TRUE(Shows({2, 2}, {6, 6}));

    // Two pieces lie on each other's slots and a drop on a taken slot bounces back. One of them
    // has to step aside to (7, 3) before both can go home.
    DragPiece(SlotPath({6, 6}), {7, 3});
    DragPiece(SlotPath({2, 2}), {6, 6});
    DragPiece(SlotPath({7, 3}), {2, 2});
    EXPECT_EQ(CompletedPieces, 2);
    EXPECT_TRUE(Slot({7, 3}).isJigsawPieceNull());

    Carry(SlotPath({4, 7}), CenterOf("Tray"));
    Game().Up(0);
    EXPECT_TRUE(Slot({4, 7}).isJigsawPieceNull());
    // The piece just returned stands before the (1, 1) piece in the tray, in the order in which
    // they were won, so it is the one dragged to (9, 9).
    DragPiece("Piece1", {9, 9});

    Reopen();
    EXPECT_THAT(SavedPlaces(), ElementsAre(Cell{2, 2}, Cell{6, 6}, Cell{9, 9}, InTray));
}

TEST_F(JigsawTest, NoSecondFingerOrWheelActsWhileAPieceIsInTheAir) {
    OpenCollection({{1, {{{2, 2}, {6, 6}}, {{3, 3}}, {{5, 5}, {5, 5}}}}});
    Carry(SlotPath({6, 6}), CenterOf(SlotPath({5, 5})));
    // The second finger tries to lift the tray piece and drop it on the slot just left, and the
    // wheel tries to turn the page. Neither may act. The first finger then lets go over the taken
    // (5, 5), and its piece returns to (6, 6).
    Game().Down(1, CenterOf("Piece1"));
    Game().Move(1, CenterOf("Piece1") - Vec2{0, 15});
    Game().Move(1, CenterOf(SlotPath({6, 6})) + BelowCopy);
    Game().Up(1);
    Game().Wheel(CenterOf("JigsawCell/Frame"), -1);
    Wait(0.4);
    Game().Up(0);
    EXPECT_EQ(TextOf("JigsawPager/PageNumber"), "1 / 6");

    Reopen();
    EXPECT_THAT(SavedPlaces(), ElementsAre(Cell{6, 6}, InTray, Cell{5, 5}));
}

TEST_F(JigsawTest, TheTrayScrollsSidewaysAndOnceEmptyTurnsTheHomePages) {
    std::vector<Piece> pieces = PictureWithout(85);
    for (Piece& piece : pieces) piece.Current = InTray;
    OpenCollection({{1, pieces}});
    // Either side of the limit, in reference pixels: with 13.5 upwards, 15 sideways still lifts
    // the piece, while 16 scrolls the tray.
    for (const float sideways : {15.f, 16.f}) {
        const Vec2 start = CenterOf("Piece3");
        Game().Down(0, start);
        Game().Move(0, start - Vec2{sideways, 13.5f} * screen::Scale());
        EXPECT_EQ(IsShown("SelectedJigsawCell"), sideways == 15);
        Game().Move(0, start + Vec2{-100, 80});
        Wait(0.3);
        Game().Up(0);
    }
    EXPECT_FALSE(IsShown("Piece1"));
    Game().Wheel(CenterOf("Tray"), -20);
    Wait(0.5);
    EXPECT_TRUE(IsShown("Piece20"));

    // A long upward drag in the tray turns to the second jigsaw, which has no pieces. With nothing
    // to scroll there, the sideways drag moves the home screen on to the puzzles.
    Drag(CenterOf("Tray") + Vec2{0, 33}, CenterOf("Tray") - Vec2{0, 300});
    Wait(0.5);
    EXPECT_EQ(TextOf("JigsawPager/PageNumber"), "2 / 6");
    Drag(CenterOf("Tray") + Vec2{170, 0}, CenterOf("Tray") - Vec2{170, 0});
    EXPECT_EQ(Client::Ins->Game->CurrentMenuType, MenuType::Puzzle);
}

TEST_F(JigsawTest, OnlyAFirstStepFarSidewaysTurnsATrayDragIntoAScroll) {
    std::vector<Piece> pieces = PictureWithout(85);
    for (Piece& piece : pieces) piece.Current = InTray;
    OpenCollection({{1, pieces}});
    // The finger's steps, in reference pixels: each first step falls short of the drag threshold.
    struct Case {
        std::vector<Vec2> Steps;
        bool Lifts;
    };
    // Nine steps of (4, -3) add up to 36 sideways and 27 up, yet they lift the piece since no
    // first step goes far. A first step of 16 settles on scrolling, even when 40 upwards follow.
    const std::vector<Case> cases = {
        {std::vector<Vec2>(9, {4, -3}), true},
        {{{-15, 0}, {-40, 0}}, true},
        {{{-16, 0}, {0, -40}, {-60, 0}}, false},
    };
    int lifted = 0;
    for (const Case& drag : cases) {
        SCOPED_TRACE(drag.Steps.front().x);
        const Vec2 start = CenterOf("Piece1");
        const float trayAt = CenterOf("Piece2").x;
        Vec2 finger = start;
        Game().Down(0, start);
        for (const Vec2 step : drag.Steps) Game().Move(0, finger += step * screen::Scale());
        EXPECT_EQ(IsShown("SelectedJigsawCell"), drag.Lifts);
        // Scrolling is read from the second piece, which must have moved more than 20 pixels to
        // the left if the drag did not lift.
        EXPECT_EQ(CenterOf("Piece2").x < trayAt - 20, !drag.Lifts);
        // A lifted piece is dropped on its own slot, so the next case finds another piece at the
        // front. After the three cases lifted is 2, and only the first two pieces have left the
        // tray.
        if (drag.Lifts) Game().Move(0, CenterOf(SlotPath(pieces[lifted++].Correct)) + BelowCopy);
        Game().Up(0);
        Wait(1);
    }

    Reopen();
    std::vector<Cell> places(pieces.size(), InTray);
    for (int piece = 0; piece < lifted; ++piece) places[piece] = pieces[piece].Correct;
    EXPECT_EQ(SavedPlaces(), places);
}

TEST_F(JigsawTest, TheMagnetTakesMisplacedPiecesFirstSwapsAndNeverOverdraws) {
    // A hint costs 100, so 399 coins pay for three and leave 99. The fourth opens the shop dialog
    // instead.
    OpenCollection({{1, {{{1, 1}}, {{2, 2}, {6, 6}}, {{9, 9}, {2, 2}}, {{4, 4}}}}}, 399);
    Tap("BtnTips");
    Wait(0.4);
    Shot("jigsaw-magnet");
    Wait(0.7);
    // The first hint sends the (2, 2) piece home, and the (9, 9) piece that lay there changes over
    // to (6, 6). The second hint takes that one home, and only the third turns to the tray.
    EXPECT_TRUE(Shows({2, 2}, {2, 2}));
    EXPECT_TRUE(Shows({6, 6}, {9, 9}));
    for (int hint = 0; hint < 2; ++hint) {
        Tap("BtnTips");
        Wait(1.1);
    }
    EXPECT_TRUE(Slot({6, 6}).isJigsawPieceNull());
    EXPECT_TRUE(Shows({1, 1}, {1, 1}));
    EXPECT_EQ(CompletedPieces, 3);

    Tap("BtnTips");
    EXPECT_THAT(Screens(), Contains("UI/ShopTipsDialog"));
    Reopen();
    EXPECT_EQ(Coins().Amount, 99);
    EXPECT_THAT(SavedPlaces(), ElementsAre(Cell{1, 1}, Cell{2, 2}, Cell{9, 9}, InTray));
}

TEST_F(JigsawTest, OtherPiecesMoveDuringTheMagnetsFlightWhichIsSavedWithItsPayment) {
    // The first flight swaps the pieces on (6, 6) and (2, 2); the second pulls the one left on (6, 6) home.
    OpenCollection({{1, {{{2, 2}, {6, 6}}, {{9, 9}, {2, 2}}, {{3, 3}}, {{6, 6}}}}}, 300);
    Tap("BtnTips");
    // While the magnet's piece is flying, neither of the two slots in the swap lets its piece be
    // lifted.
    for (const Cell swapped : {Cell{2, 2}, Cell{6, 6}}) {
        const Vec2 start = CenterOf(SlotPath(swapped));
        Game().Down(0, start);
        Game().Move(0, start - Vec2{0, 15});
        EXPECT_FALSE(IsShown("SelectedJigsawCell"));
        Game().Up(0);
        Wait(0.2);
    }
    DragPiece("Piece1", {3, 3});
    // A second press during the flight must not start or charge another one: two flights in all
    // leave 100 of the 300 coins.
    Game().Tap(CenterOf("BtnTips"));
    Shot("jigsaw-magnet-drag");
    ASSERT_TRUE(IsShown("EffectJigsawPiece"));
    EXPECT_TRUE(Shows({3, 3}, {3, 3}));
    Wait(1);
    EXPECT_TRUE(Shows({2, 2}, {2, 2}) && Shows({6, 6}, {9, 9}));

    Tap("BtnTips");
    // The slot (9, 9) is reserved for the piece in flight, so this drop is refused and the piece
    // stays in the tray. The slot (6, 6), which the flying piece has left, is free at once.
    DragPiece("Piece1", {9, 9});
    EXPECT_TRUE(IsShown("Piece1"));
    DragPiece("Piece1", {6, 6});
    ASSERT_TRUE(IsShown("EffectJigsawPiece"));
    // All four are counted while the last is still in the air, so a magnet's piece counts as
    // completed before it lands. The save after the kill must hold its place and its price
    // together.
    EXPECT_EQ(CompletedPieces, 4);

    RestartAfterKill();
    EXPECT_EQ(Coins().Amount, 100);
    EXPECT_THAT(SavedPlaces(), ElementsAre(Cell{2, 2}, Cell{9, 9}, Cell{3, 3}, Cell{6, 6}));
}

TEST_F(JigsawTest, ReplayWaitsForTheMagnetsLastPiece) {
    std::vector<Piece> pieces = PictureWithout(1);
    pieces.push_back({{11, 10}});
    OpenCollection({{1, pieces}}, 100);
    Tap("BtnTips");
    // Replay is tapped while the last piece is still flying. It must not clear the board, and the
    // picture is saved as finished with the hint paid.
    Game().Tap(CenterOf("BtnReplay"));
    Wait(1.1);

    Reopen();
    EXPECT_EQ(Coins().Amount, 0);
    EXPECT_TRUE(SavedJigsaw(1)["Finish"].AsBool());
}

TEST_F(JigsawTest, TheLastPieceShowsTheWholePictureWhichCanBeSharedAndReplayed) {
    std::vector<Piece> pieces = PictureWithout(1);
    pieces.push_back({{11, 10}});
    // The first piece lies on the last piece's slot, so it has to go home before the last one can
    // be placed.
    pieces[0].Current = {11, 10};
    OpenCollection({{1, pieces}});
    Shot("jigsaw-nearly");
    DragPiece(SlotPath({11, 10}), {1, 1});
    EXPECT_FALSE(IsShown("Imgbackground2"));
    DragPiece("Piece1", {11, 10});
    EXPECT_TRUE(IsShown("Imgbackground2"));

    Reopen();
    Shot("jigsaw-finished");
    EXPECT_TRUE(SavedJigsaw(1)["Finish"].AsBool());
    EXPECT_FALSE(IsShown("GoBottom"));
    Tap("JigsawCell/FinishedButtons/BtnShare");
    EXPECT_THAT(Game().TakeHostCalls().ToString(), testing::HasSubstr("I finished a whole picture"));

    Tap("BtnReplay");
    EXPECT_FALSE(IsShown("Imgbackground2"));
    EXPECT_TRUE(Slot({5, 5}).isJigsawPieceNull());
    DragPiece("Piece2", {1, 2});
    Reopen();
    EXPECT_FALSE(SavedJigsaw(1)["Finish"].AsBool());
    // After the replay all 105 pieces went back to the tray and one was placed again, which leaves
    // 104.
    EXPECT_EQ(std::ranges::count(SavedPlaces(), InTray), 104);
    EXPECT_EQ(SavedPlaces()[1], (Cell{1, 2}));
}

TEST_F(JigsawTest, TwoBoardsShowAllSixJigsawsInTurn) {
    std::map<int, std::vector<Piece>> jigsaws;
    // Each jigsaw gets one piece at home, one in the tray and one misplaced on (9, id). The
    // jigsaw's number is part of every position, so a piece shown on the wrong board stands out.
    for (int id = 1; id <= 6; ++id) jigsaws[id] = {{{id, 1}, {id, 1}}, {{id, 5}}, {{id, 9}, {9, id}}};
    OpenCollection(jigsaws);
    for (int id = 1; id <= 6; ++id) {
        EXPECT_EQ(TextOf("JigsawCell/TxtTitle"), Client::Ins->Game->GetJigsawData(id)->Title);
        EXPECT_TRUE(Shows({id, 1}, {id, 1}, id));
        // The expression gives the jigsaw two places earlier, 1 for 3 and 4 for 6, which was shown
        // on the same board. Its piece must have been cleared away.
        EXPECT_TRUE(Slot({(id + 3) % 6 + 1, 1}).isJigsawPieceNull());
        DragPiece("Piece1", {id, 5});
        Shot(fmt::format("jigsaw-{}", id));
        if (id < 6) TurnPage("BtnNextPage");
    }
    EXPECT_TRUE(JigsawManager::Ins()->IsInitSuccesful());
    EXPECT_EQ(JigsawManager::Ins()->GetCurBoardIndex(3), 1);
    EXPECT_EQ(JigsawManager::Ins()->GetCurBoardIndex(4), 2);

    // The board of the sixth turns to the fourth before the magnet's piece lands.
    Tap("BtnTips");
    TurnPage("BtnPreviousPage");
    TurnPage("BtnPreviousPage");
    Wait(0.4);
    // The fourth jigsaw now uses the board from which the sixth's piece took off. That piece must
    // not appear here when it lands, though the save must have it at home.
    EXPECT_TRUE(Slot({6, 9}).isJigsawPieceNull());
    DragPiece(SlotPath({9, 4}), {4, 9});

    Reopen();
    for (int id = 1; id <= 6; ++id) {
        // Only two third pieces went home: the sixth's by the magnet and the fourth's by hand. The
        // others still lie on (9, id).
        const Cell third = id == 4 || id == 6 ? Cell{id, 9} : Cell{9, id};
        EXPECT_THAT(SavedPlaces(id), ElementsAre(Cell{id, 1}, Cell{id, 5}, third));
    }
}

}  // namespace
}  // namespace tallygrid
