/*
 * Sets the thumb's anchors from the scroll view's offset, and only when they have changed.
 */
#include "screens/widgets/scroll_indicator.h"

#include "engine/templates/binder.h"

namespace tallygrid {

void ScrollIndicator::Bind(Binder& bind) {
    bind.Field("view", _view);
    bind.Field("Thumb", _thumb);
}

void ScrollIndicator::OnUpdate() {
    const float inSight = _view->Viewport().Height();
    const float whole = inSight + _view->MaxOffset();
    const auto shareAt = [whole](float depth) { return std::clamp(1 - depth / whole, 0.f, 1.f); };
    // Shares count from 1 at the top: with 400 of 1000 in sight at offset 150, the thumb spans
    // 0.45 to 0.85.
    const Vec2 min{0, shareAt(_view->Offset() + inSight)};
    const Vec2 max{1, shareAt(_view->Offset())};
    if (min != _thumb->AnchorMin() || max != _thumb->AnchorMax()) _thumb->SetAnchors(min, max);
}

}  // namespace tallygrid
