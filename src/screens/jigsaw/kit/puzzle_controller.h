#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "screens/jigsaw/kit/puzzle_piece.h"
#include "screens/jigsaw/kit/puzzle_settings.h"

namespace tallygrid {

enum class PuzzleState { None, DragPiece, ReturnPiece, DropPiece, RotatePiece, PuzzleAssembled };

// A free-form jigsaw whose pieces are the children of its object, laid out assembled. Its user scatters them,
// then calls `ProcessPuzzle` every frame. Places are in world space, and a piece's id is its index; an id
// without a piece throws std::out_of_range.
class PuzzleController : public Component {
public:
    static constexpr int NoPiece = -1;

    // Takes the children as they lie now for the assembled puzzle. Creation does this too.
    void Prepare();
    // Around all the pieces as they lie now. It is kept as the puzzle's bounds.
    Rect CalculateBounds();
    void SetPiecesActive(bool active);

    // One step of the pointer: picks a piece up, carries and turns it, or drops it.
    PuzzleState ProcessPuzzle(Vec2 pointer, bool isDragging, float rotationDirection);
    PuzzleState State() const { return state; }
    bool IsAssembled() const { return movedPieces.empty(); }

    const std::deque<PuzzlePiece>& Pieces() const { return pieces; }
    // The piece that is being dragged, or null.
    const PuzzlePiece* GetCurrentPiece() const;
    int GetPieceId(const PuzzlePiece& piece) const;
    // The topmost piece at the point, or `NoPiece`.
    int GetPointedPieceId(Vec2 pointer, bool onlyMoved) const;
    bool IsPieceInPlace(const PuzzlePiece& piece, float distance, float rotation) const;
    bool IsPieceInPlace(int id, float distance, float rotation) const;

    // These break up the piece's group. `MovePiece` leaves the piece loose, and the others put it home.
    void MovePiece(int id, Vec2 target, bool inLocalSpace, float seconds);
    void ReturnPiece(int id, float seconds);
    void ReturnCurrentPiece(float seconds);
    void ReturnAll(float seconds);

    // Scatters the pieces beside the puzzle: all, or those of `filter`, and of these perhaps only the loose.
    void DecomposePuzzle(bool onlyUnassembled = false, const std::vector<int>& filter = {});
    // Makes all pieces loose, each on the home of another.
    void ShufflePuzzle();
    // Makes all pieces loose where they lie, for a start that was laid out by hand.
    void NonrandomPuzzle();

    // The ids of the loose pieces that are in no group. The update only drops those that no longer are.
    const std::vector<int>& UngroupedPieces() const { return ungroupedPieces; }
    void CreateUngroupedPiecesList();
    void UpdateUngroupedPiecesList();
    // Joins all loose pieces that lie together.
    void TryToClampAllGroups();

    // In the preferences. Progress that is missing or damaged is logged, and changes nothing. Load it into a
    // scattered puzzle: a piece of which it says nothing stays as it is.
    void SaveProgress(const std::string& key) const;
    void LoadProgress(const std::string& key);
    void ResetProgress(const std::string& key);

    // Shows the picture behind the assembled puzzle. Null without a picture or without pieces.
    SceneObject* GenerateBackground(const SpritePtr& image);
    // Moves the puzzle's bounds to the middle of a view, and on request scales it to fit with a margin of
    // `sizeTuner`.
    void AlignWithCameraCenter(const SceneObject* camera, bool changeCameraSize, float sizeTuner);

    void Bind(Binder& bind) override { Settings.Bind(bind); }

    PuzzleSettings Settings;

private:
    void OnCreate() override { Prepare(); }
    void Loosen(int id);
    void Detach(int id);
    Vec2 MaxPieceSize() const;
    Vec2 ScatterPoint() const;
    void TurnAtRandom(PuzzlePiece& piece) const;

    void PickUp(Vec2 pointer);
    PuzzleState Carry(Vec2 pointer, float rotationDirection);
    void Tilt(Vec2 travel);
    PuzzleState Release();
    void PutAway(int id);
    bool JoinNeighbours(PuzzlePiece& piece);
    std::vector<PuzzlePiece*> HeldPieces();
    SceneObject& HeldObject() const;
    Vec2 HeldCenter() const;
    void LetGo();

    PuzzleState state = PuzzleState::None;
    // Groups and moves point at the pieces, which a deque keeps in place.
    std::deque<PuzzlePiece> pieces;
    std::vector<TaskHandle> _moves;
    std::set<int> movedPieces;
    std::vector<int> ungroupedPieces;
    // In the puzzle's own space: as last calculated, and assembled.
    Rect puzzleBounds;
    Rect puzzleDefaultBounds;

    int currentPiece = NoPiece;
    Vec2 oldPointerPosition{0};
    // The held object's lean along each axis in radians, and its scale without that.
    Vec2 _tilt{0};
    Vec2 _untiltedScale{1};
};

}  // namespace tallygrid
