/*
 * Holds the home pose and the two looks of one piece, and glides it to a target. The home is read
 * once at construction, so the object must lie assembled and in its loose colour then. Move ends
 * at the exact target, and only an arrival at home in local space switches to the assembled look.
 */
#include "screens/jigsaw/kit/puzzle_piece.h"

#include "engine/platform/frame_time.h"
#include "engine/scene/screen.h"
#include "screens/jigsaw/kit/puzzle_piece_group.h"
#include "screens/jigsaw/kit/world_pose.h"

namespace tallygrid {
namespace {

// In world units.
constexpr float ArrivalDistance = 0.1f;

// One frame of a critically damped spring that closes most of the gap within `seconds`.
Vec2 SmoothDamp(Vec2 gap, Vec2& velocity, float seconds) {
    const float stiffness = 2 / seconds;
    const float decay = std::exp(-stiffness * frame_time::Delta());
    // For 0.5 seconds the stiffness is 4. In a frame of 0.02 s, a gap of 1 at rest drifts by 0.08
    // and decays by 0.923 to 0.997, so the glide starts gently.
    const Vec2 drift = (velocity + stiffness * gap) * frame_time::Delta();
    velocity = (velocity - stiffness * drift) * decay;
    return (gap + drift) * decay;
}

}  // namespace

PuzzlePiece::PuzzlePiece(SceneObject& object, Color assembledTint)
    : transform(object),
      startPosition(object.LocalPosition()),
      startRotation(object.Rotation()),
      size(Affine::Placing({}, object.Scale(), startRotation).Bounds(object.LocalRect()).Size()),
      renderer(object.Require<Graphic>()),
      _looseTint(renderer->GetColor()),
      materialAssembled(assembledTint) {}

Vec2 PuzzlePiece::GetPieceCenterOffset() const {
    return world_pose::Bounds(*transform).Center() - transform->WorldPosition();
}

PuzzlePieceGroup* PuzzlePiece::Group() const {
    return transform->GetComponentInParent<PuzzlePieceGroup>();
}

Task PuzzlePiece::Move(Vec2 target, bool inLocalSpace, float seconds) {
    Vec2 velocity{0};
    while (seconds > 0) {
        // Worked out anew in each frame, so the glide follows a parent that moves.
        const Vec2 goal = inLocalSpace ? screen::ToWorld(transform->Parent()->ToScreen(target)) : target;
        const Vec2 gap = transform->WorldPosition() - goal;
        if (Length(gap) <= ArrivalDistance) break;
        transform->SetWorldPosition(goal + SmoothDamp(gap, velocity, seconds));
        co_await Wait::NextFrame();
    }
    if (!inLocalSpace) {
        transform->SetWorldPosition(target);
        co_return;
    }
    transform->SetLocalPosition(target);
    // The exact comparison works because callers pass `startPosition` itself as the target.
    if (target == startPosition) Assemble();
}

void PuzzlePiece::Assemble() {
    ShowLook(materialAssembled, false);
}

void PuzzlePiece::Loosen() {
    ShowLook(_looseTint, true);
}

void PuzzlePiece::ShowLook(Color tint, bool hasShadow) {
    if (transform->ChildCount() > 0) transform->Child(0).SetActive(hasShadow);
    renderer->SetColor(tint);
}

}  // namespace tallygrid
