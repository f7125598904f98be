#pragma once

#include <vector>

#include "screens/jigsaw/kit/puzzle_piece.h"

namespace tallygrid {

class PuzzleController;

// Pieces that have been fitted together away from home, and now move as one. Its object is a child of the
// puzzle, and holds theirs.
class PuzzlePieceGroup : public Component {
public:
    // The object of the group that holds `object`, or `object` itself.
    static SceneObject& GetGroupObjectIfPossible(SceneObject& object);

    // Snaps `second`, with its group, to `first` and makes one group of all. False, and nothing changes,
    // unless the two lie nearly as they do at home and are not yet in one group.
    static bool MergeGroupsOrPieces(PuzzlePiece& first, PuzzlePiece& second, const PuzzleController& puzzle);
    // The test and the snap alone.
    static bool TryClampPieces(const PuzzlePiece& first, const PuzzlePiece& second,
                               const PuzzleController& puzzle);

    const std::vector<PuzzlePiece*>& Pieces() const { return puzzlePieces; }
    Rect WorldBounds() const;

    void AddNewPiece(PuzzlePiece& piece);
    // Moves the group's own position to the middle of its pieces, which stay where they are.
    void RecalculateCenterAndTransformGroup();
    // Hands the pieces back to the puzzle and destroys the group.
    void Dissolve();

private:
    std::vector<PuzzlePiece*> puzzlePieces;
};

}  // namespace tallygrid
