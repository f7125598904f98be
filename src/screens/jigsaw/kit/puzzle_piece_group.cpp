/*
 * Binds pieces that fit together under one scene object, so that they move as one.
 * MergeGroupsOrPieces lets TryClampPieces compare the two poses and snap the second side, then
 * gathers all pieces in the group of the first. Membership follows from the parent object, while
 * `puzzlePieces` lists the same pieces for bounds and for dissolving, so both must change
 * together.
 */
#include "screens/jigsaw/kit/puzzle_piece_group.h"

#include "screens/jigsaw/kit/puzzle_controller.h"
#include "screens/jigsaw/kit/world_pose.h"

namespace tallygrid {
namespace {

// How far the piece is turned from its angle at home, as the puzzle sees it.
float TurnOf(const PuzzlePiece& piece, const SceneObject& puzzle) {
    // A piece at 100 degrees in a puzzle at 10, with a home angle of 30, is turned by 60.
    return world_pose::Rotation(*piece.transform) - world_pose::Rotation(puzzle) - piece.startRotation;
}

Vec2 PlaceOf(const PuzzlePiece& piece, const SceneObject& puzzle) {
    return puzzle.FromScreen(piece.transform->ScreenPosition());
}

}  // namespace

SceneObject& PuzzlePieceGroup::GetGroupObjectIfPossible(SceneObject& object) {
    const auto* group = object.GetComponentInParent<PuzzlePieceGroup>();
    return group ? group->Object() : object;
}

bool PuzzlePieceGroup::MergeGroupsOrPieces(PuzzlePiece& first, PuzzlePiece& second,
                                           const PuzzleController& puzzle) {
    if (&GetGroupObjectIfPossible(*first.transform) == &GetGroupObjectIfPossible(*second.transform))
        return false;
    if (!TryClampPieces(first, second, puzzle)) return false;

    if (!first.Group()) {
        SceneObject::Create("PuzzlePieceGroup", &puzzle.Object())
            .AddComponent<PuzzlePieceGroup>()
            .AddNewPiece(first);
    }
    std::vector<PuzzlePiece*> joining{&second};
    if (PuzzlePieceGroup* other = second.Group()) {
        // Copied before Dissolve empties the list. The old group was already snapped as a whole,
        // so its members join in their right places.
        joining = other->Pieces();
        other->Dissolve();
    }
    for (PuzzlePiece* piece : joining) first.Group()->AddNewPiece(*piece);
    first.Group()->RecalculateCenterAndTransformGroup();
    return true;
}

bool PuzzlePieceGroup::TryClampPieces(const PuzzlePiece& first, const PuzzlePiece& second,
                                      const PuzzleController& puzzle) {
    const SceneObject& board = puzzle.Object();
    const float angleError = world_pose::DeltaAngle(TurnOf(second, board), TurnOf(first, board));
    if (std::abs(angleError) > puzzle.Settings.allowedRotation) return false;

    const Affine firstFrame = Affine::Placing(PlaceOf(first, board), Vec2(1), TurnOf(first, board));
    const Vec2 homeOffset = second.startPosition - first.startPosition;
    // The place of the second piece as the first one sees it, less where it should be. With homes
    // 100 apart and the first at 50, a second at 155 is off by 5. For pieces 100 wide and an
    // allowed distance of 0.2 the tolerance is 10, so it is snapped to 150.
    const Vec2 error = firstFrame.Inverse().Point(PlaceOf(second, board)) - homeOffset;
    // A share of the way from the middle of an average piece to its edge.
    const Vec2 tolerance = puzzle.Settings.allowedDistance * (first.size + second.size) / 4.f;
    if (std::abs(error.x) > tolerance.x || std::abs(error.y) > tolerance.y) return false;

    SceneObject& snapped = GetGroupObjectIfPossible(*second.transform);
    snapped.SetRotation(snapped.Rotation() + angleError);
    // The place is read after the turn, because turning a group about its own origin carries the
    // piece along. The sum holds in the puzzle's space, where the snapped object is a direct
    // child.
    snapped.SetLocalPosition(snapped.LocalPosition() + firstFrame.Point(homeOffset) - PlaceOf(second, board));
    return true;
}

Rect PuzzlePieceGroup::WorldBounds() const {
    Rect bounds = world_pose::Bounds(*puzzlePieces.at(0)->transform);
    for (const PuzzlePiece* piece : puzzlePieces)
        bounds = bounds.Union(world_pose::Bounds(*piece->transform));
    return bounds;
}

void PuzzlePieceGroup::AddNewPiece(PuzzlePiece& piece) {
    puzzlePieces.push_back(&piece);
    world_pose::SetParent(*piece.transform, Object());
}

// Puts the group's origin in the middle of its pieces. They are moved back by the same shift, so
// nothing moves on the screen.
void PuzzlePieceGroup::RecalculateCenterAndTransformGroup() {
    const Vec2 shift = WorldBounds().Center() - Object().WorldPosition();
    world_pose::Translate(Object(), shift);
    for (const PuzzlePiece* piece : puzzlePieces) world_pose::Translate(*piece->transform, -shift);
}

void PuzzlePieceGroup::Dissolve() {
    // The list is emptied first, and the pieces leave for the group's parent before the object is
    // destroyed, so they are no longer its children by then.
    for (const PuzzlePiece* piece : std::exchange(puzzlePieces, {})) {
        world_pose::SetParent(*piece->transform, *Object().Parent());
    }
    Object().Destroy();
}

}  // namespace tallygrid
