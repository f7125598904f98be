/*
 * Uncovers a tutorial cell and lets it take one mark from a press or a hover, of the kind set by
 * the board's current mode. The board is told last, once the mark is in place.
 */
#include "puzzle/tutorial/block_guide.h"

#include "engine/animation/tween.h"
#include "engine/templates/binder.h"
#include "puzzle/tutorial/game_guide_board.h"

namespace tallygrid {
namespace {

constexpr Vec2 TopCenter{0.5f, 1};

}  // namespace

void BlockGuide::ShowAnim(float animTime, std::function<void()> onComplete) {
    // The parts hang from the mask's top edge, so that they stay put while its lower edge moves.
    for (SceneObject* part : ShowMask->Children()) ResetAnchor(*part, TopCenter);
    // The lower offset falls from the cell's height to 0, which makes the mask grow downward.
    const auto cover = [this](float height) { ShowMask->SetOffsets({0, height}, ShowMask->OffsetMax()); };
    cover(Object().Height());
    tween::Value(this, Object().Height(), 0, animTime, cover).OnComplete(std::move(onComplete));
}

void BlockGuide::Bind(Binder& bind) {
    bind.Field("ShowMask", ShowMask);
    bind.Field("Black", Black);
    bind.Field("X", X);
}

void BlockGuide::TryPaintBlock(const PointerEvent& event) {
    if (event.Finger != 0 || !canPaint || m_type != BlockType::Empty) return;
    GameGuideBoard& screen = *GameGuideBoard::Ins();
    m_type = screen.IsBlack() ? BlockType::Black : BlockType::X;
    (screen.IsBlack() ? Black : X)->SetActive(true);
    screen.OnBlockStateChange(Row(), Column());
}

void BlockGuide::ResetAnchor(SceneObject& object, Vec2 anchor) {
    // Saved first, because changing the anchors can alter both.
    const Vec2 position = object.LocalPosition();
    const Vec2 size = object.Size();
    object.SetAnchors(anchor, anchor);
    object.SetSize(size);
    object.SetLocalPosition(position);
}

}  // namespace tallygrid
