/*
 * Derives a panel's rectangle from ScreenFit's areas in screen space, then converts it to the
 * panel's own units.
 */
#include "screens/fit/full_screen.h"

#include "engine/templates/binder.h"
#include "screens/fit/screen_fit.h"

namespace tallygrid {

void FullScreen::Stretch() {
    const Ref<ScreenFit> fit = ScreenFit::Ins();
    SceneObject& panel = Object();
    // A flat transform has no inverse, which the size conversion below needs.
    if (_isStretching || !fit || !fit->GameArea || !panel.Parent() || panel.LocalToScreen().IsFlat()) return;

    const Rect game = fit->GameArea->ScreenRect();
    // Without a safe area the game area serves for all four sides.
    Rect area = fit->SafeArea ? fit->SafeArea->ScreenRect() : game;
    if (ExtendToLeft) area.Min.x = game.Min.x;
    if (ExtendToBottom) area.Min.y = game.Min.y;
    if (ExtendToRight) area.Max.x = game.Max.x;
    if (ExtendToTop) area.Max.y = game.Max.y;

    _isStretching = true;
    panel.SetSize(panel.LocalToScreen().Inverse().Vector(area.Size()));
    // Placed after sizing, at the point of the area that matches the panel's pivot.
    panel.SetScreenPosition(area.At(panel.Pivot()));
    _isStretching = false;
}

void FullScreen::Bind(Binder& bind) {
    bind.Value("ExtendToTop", ExtendToTop);
    bind.Value("ExtendToBottom", ExtendToBottom);
    bind.Value("ExtendToLeft", ExtendToLeft);
    bind.Value("ExtendToRight", ExtendToRight);
}

}  // namespace tallygrid
