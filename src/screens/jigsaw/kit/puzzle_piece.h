#pragma once

#include "engine/graphics/graphic.h"

namespace tallygrid {

class PuzzlePieceGroup;

// One piece of a free-form puzzle: a scene object with a graphic, whose pose at creation is its home. Its
// first child, if any, is a shadow that only a loose piece has.
class PuzzlePiece {
public:
    // `assembledTint` is the look of the piece at home.
    PuzzlePiece(SceneObject& object, Color assembledTint);

    // From the piece's position to the middle of its bounds, in world units.
    Vec2 GetPieceCenterOffset() const;
    // Null for a piece on its own.
    PuzzlePieceGroup* Group() const;

    // Glides to a point of the parent's space or of the world, and assembles the piece when that is its home.
    Task Move(Vec2 target, bool inLocalSpace, float seconds);
    void Assemble();
    // Gives the piece its look from before `Assemble`.
    void Loosen();

    const Ref<SceneObject> transform;
    // In the puzzle's space.
    const Vec2 startPosition;
    const float startRotation;
    // Of its bounds at home, in the puzzle's space.
    const Vec2 size;

private:
    void ShowLook(Color tint, bool hasShadow);

    Ref<Graphic> renderer;
    Color _looseTint;
    Color materialAssembled;
};

}  // namespace tallygrid
