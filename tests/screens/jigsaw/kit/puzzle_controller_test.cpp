/*
 * Drives a puzzle of four overlapping pieces through whole drags and checks where they end, which
 * of them join and which state is reported. `Make` builds the row from XML and points `Puzzle` at
 * its controller; `MakeSpread` also pulls the pieces apart, so that a join can only come from a
 * drag. `DragTo` then plays press, move and release through `ProcessPuzzle`.
 */
#include "screens/jigsaw/kit/puzzle_controller.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/graphics/sprite.h"
#include "engine/platform/preferences.h"
#include "engine/templates/component_registry.h"
#include "screens/jigsaw/kit/puzzle_piece_group.h"
#include "screens/jigsaw/kit/world_pose.h"
#include "support/scene_fixture.h"

namespace tallygrid {
namespace {

using testing::ElementsAre;
using enum PuzzleState;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return Length(arg - Vec2(x, y)) < 0.01f;
}

// Four pieces in a row, 4 world units square, with their middles 3 apart from (0, 0) on.
class PuzzleControllerTest : public SceneFixture {
protected:
    PuzzleControllerTest() { ComponentRegistry::Ins().Add<PuzzleController>("PuzzleController"); }

    // 30 pixels make one world unit: the step of 90 gives 3 and the size of 120 gives 4, so
    // neighbours overlap by 1.
    void Make(std::string_view settings = "") {
        constexpr const char* Row = R"xml(
            <Object id="Row">
              <PuzzleController mobileDragOffsetY="0" {}/>
              <Repeat count="4" var="i"><Image at="$(i * 90) 0" size="120"><Object/></Image></Repeat>
            </Object>)xml";
        Puzzle = Build(fmt::format(Row, settings)).Require<PuzzleController>();
    }
    // Loose, and far from each other.
    void MakeSpread(std::string_view settings = "") {
        Make(settings);
        for (int id = 0; id < 4; ++id) Puzzle->MovePiece(id, Vec2(-15 + 10 * id, -20), false, 0);
        RunFrames();
    }

    SceneObject& Piece(int id) { return *Puzzle->Pieces()[id].transform; }
    Vec2 Place(int id) { return Piece(id).WorldPosition(); }
    // Returns the state of the release itself, then runs half a second so that a piece still
    // gliding has arrived when the caller asks for `Place`.
    PuzzleState DragTo(int id, Vec2 place) {
        EXPECT_EQ(Puzzle->ProcessPuzzle(Place(id), true, 0), DragPiece);
        Puzzle->ProcessPuzzle(place, true, 0);
        const PuzzleState dropped = Puzzle->ProcessPuzzle(place, false, 0);
        RunFor(0.5f);
        return dropped;
    }

    Ref<PuzzleController> Puzzle;
};

TEST_F(PuzzleControllerTest, ScatteredPiecesAreDraggedHomeUntilThePuzzleIsAssembled) {
    Make(R"(decomposeToLeft="false" enablePiecesGroups="false")");
    Puzzle->DecomposePuzzle();
    RunFor(1);
    for (int id = 0; id < 4; ++id) {
        EXPECT_TRUE(Rect({12, -2}, {17, 2}).Contains(Place(id)));
    }
    EXPECT_EQ(Puzzle->ProcessPuzzle({0, 20}, true, 0), None);

    for (int id = 3; id >= 0; --id) {
        // Home is (3 * id, 0). A drop 0.6 away stays loose and one 0.4 away snaps, so a lone
        // piece's reach lies between the two.
        EXPECT_EQ(DragTo(id, {3 * id, 0.6f}), DropPiece);
        EXPECT_EQ(DragTo(id, {3 * id, 0.4f}), ReturnPiece);
        EXPECT_THAT(Place(id), IsAt(3 * id, 0));
        EXPECT_FALSE(Piece(id).Child(0).IsActive());
        EXPECT_FLOAT_EQ(Piece(id).Require<Graphic>().Alpha(), 0.7f);
    }
    EXPECT_EQ(Puzzle->ProcessPuzzle({}, true, 0), PuzzleAssembled);

    Puzzle->DecomposePuzzle(false, {1});
    Puzzle->DecomposePuzzle(true);
    EXPECT_THAT(Puzzle->UngroupedPieces(), ElementsAre(1));
    EXPECT_EQ(Piece(1).Require<Graphic>().Alpha(), 1);
    Puzzle->ShufflePuzzle();
    RunFor(1);
    for (int id = 0; id < 4; ++id) {
        EXPECT_FALSE(Puzzle->IsPieceInPlace(id, 1, 10));
    }
}

TEST_F(PuzzleControllerTest, NeighboursJoinIntoGroupsThatMergeAndGoHomeAsOne) {
    MakeSpread();
    // Piece 2 lands 3 to the right of piece 0, where only piece 1 fits, so nothing joins.
    DragTo(2, {-12, -20});
    EXPECT_FALSE(Puzzle->Pieces()[2].Group());
    DragTo(2, {12.5f, -19.5f});
    EXPECT_THAT(Place(2), IsAt(12, -20));
    DragTo(1, {-12.3f, -20});
    EXPECT_THAT(Puzzle->UngroupedPieces(), ElementsAre());

    // Pieces 0 and 1 move as a pair. Piece 2 at 12 wants piece 0 at 12 - 6 = 6, so the drop is 1.2
    // off and the pairs still merge into one group object.
    EXPECT_EQ(DragTo(0, {7.2f, -20}), DropPiece);
    EXPECT_THAT(Place(0), IsAt(6, -20));
    EXPECT_EQ(Puzzle->Object().ChildCount(), 1);

    // Piece 3 is let go 4.4 short of its home at 9, yet the full group goes home. The group object
    // is gone afterwards, which leaves the four pieces as children.
    EXPECT_EQ(DragTo(3, {4.6f, 0.1f}), ReturnPiece);
    EXPECT_TRUE(Puzzle->IsAssembled());
    EXPECT_EQ(Puzzle->Object().ChildCount(), 4);
    EXPECT_THAT(Place(3), IsAt(9, 0));
}

TEST_F(PuzzleControllerTest, TurnedPiecesJoinAndReturnOnlyNearTheRightAngle) {
    MakeSpread(R"(randomizeRotation="true" rotationSpeed="600")");
    Piece(0).SetRotation(90);
    // With piece 0 turned by 90 degrees, its neighbour belongs above it, at -20 + 3 = -17. The
    // place is right, but piece 1 is not turned yet.
    DragTo(1, {-15, -17});
    EXPECT_FALSE(Puzzle->Pieces()[1].Group());
    // 445 is 360 + 85, so only 5 degrees from piece 0; the join evens that out.
    Piece(1).SetRotation(445);
    DragTo(1, {-15, -17.4f});
    EXPECT_THAT(Place(1), IsAt(-15, -17));
    EXPECT_NEAR(world_pose::DeltaAngle(90, world_pose::Rotation(Piece(1))), 0, 0.01);

    Piece(2).SetRotation(25);
    // The place is home, but 25 degrees is too far from upright. One call with -1 takes off 10,
    // and at 15 the release sets the piece straight.
    EXPECT_EQ(DragTo(2, {6, 0}), DropPiece);
    EXPECT_EQ(Puzzle->ProcessPuzzle({6, 0}, true, -1), RotatePiece);
    EXPECT_NEAR(Piece(2).Rotation(), 15, 0.01);
    EXPECT_EQ(Puzzle->ProcessPuzzle({6, 0}, false, 0), ReturnPiece);
    EXPECT_EQ(Piece(2).Rotation(), 0);
}

TEST_F(PuzzleControllerTest, InvertedRulesPutAPieceAwayAnywhereButAtHome) {
    Make(R"(invertedRules="true" enablePiecesGroups="false")");
    Puzzle->NonrandomPuzzle();
    // Only 0.1 from home the piece stays loose, while at (0, 10) it is put away where it lies.
    EXPECT_EQ(DragTo(0, {0.1f, 0}), DropPiece);
    EXPECT_EQ(DragTo(0, {0, 10}), ReturnPiece);
    EXPECT_THAT(Place(0), IsAt(0, 10));
    EXPECT_THAT(Puzzle->UngroupedPieces(), ElementsAre(1, 2, 3));
}

TEST_F(PuzzleControllerTest, ProgressComesBackWithItsGroupsUnlessItIsMissingOrDamaged) {
    MakeSpread();
    DragTo(3, {9, 0});
    DragTo(1, {-12, -20});
    Puzzle->SaveProgress("row");
    EXPECT_EQ(preferences::GetString("row"), "3|");

    Make();
    Puzzle->DecomposePuzzle();
    Puzzle->LoadProgress("row");
    RunFor(1);
    EXPECT_THAT(Place(1), IsAt(-12, -20));
    EXPECT_THAT(Place(3), IsAt(9, 0));
    EXPECT_THAT(Puzzle->UngroupedPieces(), ElementsAre(2));

    Puzzle->LoadProgress("other");
    EXPECT_THAT(Log.Infos, testing::Contains("No saved data found for: other"));
    // Ids run from 0 to 3, so the 4 spoils the entry. It is refused as a whole: piece 2 stays
    // loose although it is named.
    preferences::SetString("row", "2|4|");
    Puzzle->LoadProgress("row");
    EXPECT_EQ(std::exchange(Log.Errors, {}).size(), 1u);
    EXPECT_THAT(Puzzle->UngroupedPieces(), ElementsAre(2));

    Puzzle->ResetProgress("row");
    EXPECT_TRUE(Puzzle->IsAssembled());
    EXPECT_THAT(Place(1), IsAt(3, 0));
    EXPECT_EQ(preferences::GetString("row", "absent"), "");
    EXPECT_FALSE(preferences::HasKey("row_Positions"));
}

TEST_F(PuzzleControllerTest, ThePuzzleFitsAViewAndGetsItsPictureBehindIt) {
    Make();
    // The view is 28 by 30 units around (0, 10). A border of 1 on both sides leaves a width of 26
    // for a puzzle of 13 by 4, so it doubles to 26 by 8 and spans (-13, 6) to (13, 14).
    Puzzle->AlignWithCameraCenter(&Build(R"(<Object at="0 300" size="840 900"/>)"), true, 1);
    EXPECT_THAT(Puzzle->CalculateBounds().Min, IsAt(-13, 6));
    const SceneObject* background = Puzzle->GenerateBackground(Sprite::FromBitmap("picture", Bitmap(2, 2)));
    EXPECT_EQ(background->Name(), "Row_background");
    EXPECT_THAT(world_pose::Bounds(*background).Max, IsAt(13, 14));

    Puzzle->AlignWithCameraCenter(nullptr, true, 0);
    EXPECT_FALSE(Puzzle->GenerateBackground(nullptr));
    Build("<Object><PuzzleController/></Object>");
    EXPECT_THAT(Log.Warnings, ElementsAre("Please ensure that _camera exists",
                                          "There's no source image passed (or puzzle generated)",
                                          "In some reason the amount of pieces is 0!"));
}

}  // namespace
}  // namespace tallygrid
