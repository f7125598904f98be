/*
 * Runs the drag of a piece or of its whole group, one step for each call of ProcessPuzzle. PickUp
 * fills `currentPiece`, the old pointer position and the unleaned scale, Carry works on them in
 * each step, and LetGo ends their use. Release first lets go, then tries to join neighbours, and
 * only without a join checks whether the pieces are at home.
 */
#include "engine/platform/frame_time.h"
#include "engine/scene/screen.h"
#include "screens/jigsaw/kit/puzzle_controller.h"
#include "screens/jigsaw/kit/puzzle_piece_group.h"
#include "screens/jigsaw/kit/world_pose.h"

namespace tallygrid {
namespace {

// In radians, and in radians for each world unit of a step.
constexpr float SteepestTilt = 0.6f;
constexpr float TiltPerUnit = 1;
// Pieces that lie exactly side by side touch, whatever the rounding.
constexpr float TouchingGap = 0.01f;

bool Touch(const PuzzlePiece& first, const PuzzlePiece& second) {
    // Pieces that lie apart give a negative width or height, so a gap of 0.005 still touches and
    // one of 0.02 does not. This only narrows the choice; whether the two belong together is
    // decided in PuzzlePieceGroup.
    const Rect shared =
        world_pose::Bounds(*first.transform).Intersection(world_pose::Bounds(*second.transform));
    return shared.Width() > -TouchingGap && shared.Height() > -TouchingGap;
}

}  // namespace

PuzzleState PuzzleController::ProcessPuzzle(Vec2 pointer, bool isDragging, float rotationDirection) {
    if (IsAssembled()) return state = PuzzleState::PuzzleAssembled;
    state = PuzzleState::None;
    // This is tried in each dragging step with an empty hand, so a drag that starts beside a piece
    // picks it up on reaching it.
    if (isDragging && currentPiece == NoPiece) PickUp(pointer);
    if (currentPiece == NoPiece) return state;
    return state = isDragging ? Carry(pointer, rotationDirection) : Release();
}

void PuzzleController::TryToClampAllGroups() {
    if (!Settings.enablePiecesGroups) return;
    for (const int id : movedPieces) JoinNeighbours(pieces[id]);
    UpdateUngroupedPiecesList();
}

void PuzzleController::PickUp(Vec2 pointer) {
    currentPiece = GetPointedPieceId(pointer, true);
    if (currentPiece == NoPiece) return;
    state = PuzzleState::DragPiece;
    // A glide still under way would pull the piece off the pointer.
    _moves[currentPiece].Stop();
    oldPointerPosition = pointer;
    _tilt = Vec2(0);
    _untiltedScale = HeldObject().Scale();
    if (Settings.dragOffsetZ > 0) HeldObject().BringToFront();
}

// `DragPiece` is told only in the step that picks the piece up.
PuzzleState PuzzleController::Carry(Vec2 pointer, float rotationDirection) {
    SceneObject& held = HeldObject();
    // Leaning comes before the move, because the new scale can shift the middle that is then
    // brought to the pointer.
    if (Settings.dragTiltSpeed > 0) Tilt(pointer - oldPointerPosition);
    oldPointerPosition = pointer;
    if (!Settings.changeOnlyRotation) {
        // The tallest piece's height is turned into world units, so an offset of 0.5 holds the
        // middle half that height above the pointer.
        const float pieceHeight =
            MaxPieceSize().y * Length(Object().LocalToScreen().Y) / screen::PixelsPerUnit;
        world_pose::Translate(held,
                              pointer + Vec2{0, pieceHeight * Settings.mobileDragOffsetY} - HeldCenter());
    }
    if (rotationDirection == 0 || !Settings.randomizeRotation) return state;
    world_pose::RotateAround(held, HeldCenter(),
                             Settings.rotationSpeed * rotationDirection * frame_time::Delta());
    return PuzzleState::RotatePiece;
}

// A leaning piece looks shorter along its way.
void PuzzleController::Tilt(Vec2 travel) {
    // The cap keeps a long frame from overshooting. At speed 10 and a frame of 0.02 s the share is
    // 0.2, so a step of 0.5 units leans an upright piece by 0.1. A resting pointer straightens it
    // again.
    const float share = std::min(Settings.dragTiltSpeed * frame_time::Delta(), 1.f);
    for (const int axis : {0, 1}) {
        _tilt[axis] =
            Lerp(_tilt[axis], std::clamp(travel[axis] * TiltPerUnit, -SteepestTilt, SteepestTilt), share);
    }
    HeldObject().SetScale(_untiltedScale * Vec2{std::cos(_tilt.x), std::cos(_tilt.y)});
}

PuzzleState PuzzleController::Release() {
    // Collected as a copy before LetGo clears `currentPiece`. The copy also outlives the group,
    // which the first PutAway dissolves.
    const std::vector<PuzzlePiece*> dropped = HeldPieces();
    LetGo();

    bool hasJoined = false;
    if (Settings.enablePiecesGroups) {
        for (PuzzlePiece* piece : dropped) hasJoined |= JoinNeighbours(*piece);
    }
    if (hasJoined) {
        UpdateUngroupedPiecesList();
        return PuzzleState::DropPiece;
    }

    // One piece can speak for the group, whose members keep their places relative to each other.
    const bool isInPlace =
        IsPieceInPlace(*dropped.front(), Settings.allowedDistance, Settings.allowedRotation);
    // Under the normal rules a piece at home is put away. Under inverted rules it is the one away
    // from home.
    if (isInPlace == Settings.invertedRules) return PuzzleState::DropPiece;
    for (const PuzzlePiece* piece : dropped) PutAway(GetPieceId(*piece));
    return PuzzleState::ReturnPiece;
}

void PuzzleController::PutAway(int id) {
    if (!Settings.invertedRules) {
        ReturnPiece(id, Settings.movementTime);
        return;
    }
    Detach(id);
    movedPieces.erase(id);
    UpdateUngroupedPiecesList();
}

// The piece is snapped to its neighbours, which stay where they lie.
bool PuzzleController::JoinNeighbours(PuzzlePiece& piece) {
    bool hasJoined = false;
    for (const int id : movedPieces) {
        // A gliding neighbour has no final place yet. The piece also meets itself here, which the
        // merge turns down.
        if (_moves[id].IsRunning() || !Touch(pieces[id], piece)) continue;
        hasJoined |= PuzzlePieceGroup::MergeGroupsOrPieces(pieces[id], piece, *this);
    }
    return hasJoined;
}

std::vector<PuzzlePiece*> PuzzleController::HeldPieces() {
    PuzzlePiece& piece = pieces[currentPiece];
    return piece.Group() ? piece.Group()->Pieces() : std::vector{&piece};
}

SceneObject& PuzzleController::HeldObject() const {
    return PuzzlePieceGroup::GetGroupObjectIfPossible(*pieces[currentPiece].transform);
}

Vec2 PuzzleController::HeldCenter() const {
    const PuzzlePiece& piece = pieces[currentPiece];
    if (piece.Group()) return piece.Group()->WorldBounds().Center();
    return piece.transform->WorldPosition() + piece.GetPieceCenterOffset();
}

void PuzzleController::LetGo() {
    if (currentPiece == NoPiece) return;
    // Restoring the scale can shift the middle, so it is measured before and put back after.
    // `currentPiece` is cleared last because both helpers read it.
    const Vec2 center = HeldCenter();
    HeldObject().SetScale(_untiltedScale);
    world_pose::Translate(HeldObject(), center - HeldCenter());
    currentPiece = NoPiece;
}

}  // namespace tallygrid
