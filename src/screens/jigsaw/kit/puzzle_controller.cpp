/*
 * Turns the children of a scene object into jigsaw pieces and tracks which are loose, which are
 * grouped and where they belong. Prepare records the poses of the children as their homes. Moves
 * and returns then work by index into `pieces`, and `_moves` holds a task handle at the same
 * index. An id in `movedPieces` is loose. Both kinds of move go through Detach, which lets go of a
 * held piece, stops its move and breaks up its group before its pose is changed.
 */
#include "screens/jigsaw/kit/puzzle_controller.h"

#include <numbers>

#include "engine/graphics/image.h"
#include "engine/input/pointer.h"
#include "engine/platform/log.h"
#include "engine/scene/screen.h"
#include "screens/jigsaw/kit/puzzle_piece_group.h"
#include "screens/jigsaw/kit/world_pose.h"

namespace tallygrid {
namespace {

constexpr float DegreesPerRadian = 180 / std::numbers::pi_v<float>;

bool Covers(const SceneObject& object, Vec2 worldPoint) {
    const Vec2 local = object.FromWorld(worldPoint);
    const Collider* outline = object.GetComponent<Collider>();
    return outline ? outline->Contains(local) : object.LocalRect().Contains(local);
}

}  // namespace

void PuzzleController::Prepare() {
    LetGo();
    StopAllTasks();
    // Groups must go while the old pieces still exist, because they point into `pieces`.
    // Dissolving them also makes their members direct children again for the loop below. Loosening
    // restores the colour that the new PuzzlePiece reads as its loose tint.
    for (int id = 0; id < std::ssize(pieces); ++id) {
        if (!pieces[id].transform) continue;
        Detach(id);
        pieces[id].Loosen();
    }
    pieces.clear();
    movedPieces.clear();
    ungroupedPieces.clear();

    const Color assembledTint = Color::White().WithAlpha(Settings.finalTransparency);
    for (SceneObject* child : Object().Children()) {
        if (child->GetComponent<Graphic>() && !child->IsDestroyed())
            pieces.emplace_back(*child, assembledTint);
    }
    _moves.assign(pieces.size(), {});
    if (pieces.empty()) log::Warning("In some reason the amount of pieces is 0!");
    CalculateBounds();
    puzzleDefaultBounds = puzzleBounds;
}

Rect PuzzleController::CalculateBounds() {
    const Affine toScreen = Object().LocalToScreen();
    puzzleBounds = {};
    for (const PuzzlePiece& piece : pieces) {
        const Affine toPuzzle = toScreen.Inverse() * piece.transform->LocalToScreen();
        const Rect bounds = toPuzzle.Bounds(piece.transform->LocalRect());
        // The first piece sets the rectangle and later ones widen it, so the reset value above
        // remains only when there are no pieces.
        puzzleBounds = &piece == &pieces.front() ? bounds : puzzleBounds.Union(bounds);
    }
    const Rect onScreen = toScreen.Bounds(puzzleBounds);
    return {screen::ToWorld(onScreen.Min), screen::ToWorld(onScreen.Max)};
}

void PuzzleController::SetPiecesActive(bool active) {
    for (const PuzzlePiece& piece : pieces) piece.transform->SetActive(active);
}

const PuzzlePiece* PuzzleController::GetCurrentPiece() const {
    return currentPiece == NoPiece ? nullptr : &pieces[currentPiece];
}

int PuzzleController::GetPieceId(const PuzzlePiece& piece) const {
    const auto found = std::ranges::find(pieces, piece.transform, &PuzzlePiece::transform);
    return found == pieces.end() ? NoPiece : static_cast<int>(found - pieces.begin());
}

int PuzzleController::GetPointedPieceId(Vec2 pointer, bool onlyMoved) const {
    int topmost = NoPiece;
    int topmostLayer = -1;
    for (int id = 0; id < std::ssize(pieces); ++id) {
        SceneObject& object = *pieces[id].transform;
        if (!object.IsActive() || (onlyMoved && !movedPieces.contains(id)) || !Covers(object, pointer))
            continue;
        const int layer = PuzzlePieceGroup::GetGroupObjectIfPossible(object).SiblingIndex();
        // Members of one group share the group's sibling index, and on a tie the later id wins:
        // layers 2, 5 and 5 give the third piece.
        if (layer < topmostLayer) continue;
        topmost = id;
        topmostLayer = layer;
    }
    return topmost;
}

bool PuzzleController::IsPieceInPlace(const PuzzlePiece& piece, float distance, float rotation) const {
    // Home is worked out from where the puzzle lies now, so it follows a puzzle that was moved. A
    // piece exactly `distance` away is out of place.
    const Vec2 home = screen::ToWorld(Object().ToScreen(piece.startPosition));
    if (Length(piece.transform->WorldPosition() - home) >= distance) return false;
    if (!Settings.randomizeRotation) return true;

    // A turn counts by the sine of its half, so the tolerance lets about twice its own angle pass.
    const float homeAngle = world_pose::Rotation(Object()) + piece.startRotation;
    // With a tolerance of 10, a turn of 20 degrees gives 9.95 and passes, while 21 gives 10.44 and
    // fails.
    const float turn = world_pose::DeltaAngle(homeAngle, world_pose::Rotation(*piece.transform));
    return std::abs(std::sin(turn / 2 / DegreesPerRadian)) * DegreesPerRadian < rotation;
}

bool PuzzleController::IsPieceInPlace(int id, float distance, float rotation) const {
    return IsPieceInPlace(pieces.at(id), distance, rotation);
}

void PuzzleController::MovePiece(int id, Vec2 target, bool inLocalSpace, float seconds) {
    Loosen(id);
    _moves[id] = StartTask(pieces[id].Move(target, inLocalSpace, seconds));
}

// The piece stops being loose at once, so IsAssembled can be true while it still glides. Its look
// changes only on arrival, in PuzzlePiece::Move. Detaching comes first because the home pose is
// relative to the puzzle, not to a group.
void PuzzleController::ReturnPiece(int id, float seconds) {
    Detach(id);
    movedPieces.erase(id);
    UpdateUngroupedPiecesList();
    PuzzlePiece& piece = pieces[id];
    piece.transform->SetRotation(piece.startRotation);
    // Below the loose pieces.
    piece.transform->SetSiblingIndex(0);
    _moves[id] = StartTask(piece.Move(piece.startPosition, true, seconds));
}

void PuzzleController::ReturnCurrentPiece(float seconds) {
    if (currentPiece != NoPiece) ReturnPiece(currentPiece, seconds);
}

void PuzzleController::ReturnAll(float seconds) {
    for (int id = 0; id < std::ssize(pieces); ++id) ReturnPiece(id, seconds);
}

void PuzzleController::CreateUngroupedPiecesList() {
    ungroupedPieces.assign(movedPieces.begin(), movedPieces.end());
    UpdateUngroupedPiecesList();
}

void PuzzleController::UpdateUngroupedPiecesList() {
    std::erase_if(ungroupedPieces,
                  [this](int id) { return !movedPieces.contains(id) || pieces[id].Group(); });
}

SceneObject* PuzzleController::GenerateBackground(const SpritePtr& image) {
    if (!image || pieces.empty()) {
        log::Warning("There's no source image passed (or puzzle generated)");
        return nullptr;
    }
    // A sibling of the puzzle and not a child, since Prepare takes children with a graphic for
    // pieces. Its size comes from the assembled bounds, which scattered pieces do not stretch.
    SceneObject& background = SceneObject::Create(Object().Name() + "_background", Object().Parent());
    background.SetSiblingIndex(Object().SiblingIndex());
    background.SetSize(puzzleDefaultBounds.Size());
    background.SetScale(Object().Scale());
    background.SetRotation(Object().Rotation());
    background.SetScreenPosition(Object().ToScreen(puzzleDefaultBounds.Center()));
    background.AddComponent<Image>().SetSprite(image);
    return &background;
}

void PuzzleController::AlignWithCameraCenter(const SceneObject* camera, bool changeCameraSize,
                                             float sizeTuner) {
    if (!camera) {
        log::Warning("Please ensure that _camera exists");
        return;
    }
    const Rect view = world_pose::Bounds(*camera);
    if (changeCameraSize && !pieces.empty()) {
        // The smaller ratio makes both sides fit. A view of 16 by 9 with a margin of 0.5 leaves 15
        // by 8, so a puzzle of 10 by 4 is scaled by 1.5 and not by 2.
        const Vec2 room = (view.Size() - 2 * sizeTuner) / CalculateBounds().Size();
        Object().SetScale(Object().Scale() * std::min(room.x, room.y));
    }
    world_pose::Translate(Object(), view.Center() - CalculateBounds().Center());
}

void PuzzleController::Loosen(int id) {
    Detach(id);
    movedPieces.insert(id);
    pieces[id].Loosen();
    CreateUngroupedPiecesList();
}

// Takes the piece out of the hand, its move and its group.
void PuzzleController::Detach(int id) {
    PuzzlePiece& piece = pieces.at(id);
    // A held group is let go before it is dissolved, because LetGo undoes the lean on the group's
    // object, which it finds through the held piece.
    if (currentPiece != NoPiece && piece.transform->IsInside(HeldObject())) LetGo();
    _moves[id].Stop();
    if (PuzzlePieceGroup* group = piece.Group()) {
        group->Dissolve();
        // Every member becomes a single piece, not just this one, so the list is rebuilt.
        CreateUngroupedPiecesList();
    }
}

// In the puzzle's own space.
Vec2 PuzzleController::MaxPieceSize() const {
    Vec2 largest{0};
    for (const PuzzlePiece& piece : pieces) {
        // Width and height are compared apart: pieces of 3 by 5 and 4 by 2 give 4 by 5.
        largest = {std::max(largest.x, piece.size.x), std::max(largest.y, piece.size.y)};
    }
    return largest;
}

}  // namespace tallygrid
