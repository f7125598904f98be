/*
 * Waits in the update until the bindings and display are usable, fits once, and from then on
 * refits when a resize brings a new pixel size. Each fit runs from the outside in: the game area
 * with its filler edges, then the safe area clipped to it, then the FullScreen panels below this
 * object, which read both.
 */
#include "screens/fit/screen_fit.h"

#include "engine/platform/log.h"
#include "engine/scene/screen.h"
#include "engine/templates/binder.h"
#include "screens/fit/full_screen.h"

namespace tallygrid {
namespace {

float RateOf(Vec2 shape) {
    // Height over width, so a taller shape has a larger rate: 4 by 3 gives 0.75, and 1125 by 2436
    // about 2.17.
    return shape.y / shape.x;
}

// The engine gives an empty window one pixel.
bool IsEmptyDisplay(Vec2 size) {
    return size.x <= 1 || size.y <= 1;
}

void ShowEdge(SceneObject& edge, int axis, float leftOver) {
    Vec2 size = edge.Size();
    // Rounding up leaves no gap beside the game area: 101 left over gives two edges of 51.
    size[axis] = std::ceil(leftOver / 2);
    edge.SetSize(size);
    edge.SetActive(true);
}

}  // namespace

bool ScreenFit::Check() const {
    // FitGameArea uses all of these unchecked. SafeArea is missing from the list because Resize
    // can do without it.
    if (!GameArea || !LeftEdge || !RightEdge || !TopEdge || !BottomEdge) return false;
    if (RateOf(Tall) < RateOf(Wide)) {
        log::Error("ScreenFit: Tall rate < Wide rate!");
        return false;
    }
    return !std::isnan(screen::SafeArea().Width());
}

void ScreenFit::Resize() {
    const Vec2 size = GetMainGameViewSize();
    if (size == lastSize || IsEmptyDisplay(size)) return;
    // Stored before fitting, since FitGameArea takes the display's shape from it.
    lastSize = size;
    log::Info("ScreenFit: {} x {}", size.x, size.y);

    FitGameArea(screen::Size());
    // Must follow FitGameArea, whose new size determines the rectangle used for clipping.
    if (SafeArea) FitSafeArea(GetSafeAreaRect(1 / screen::Scale(), GameArea->LocalRect()));
    for (FullScreen* panel : Object().GetComponentsInChildren<FullScreen>()) panel->Stretch();
}

Rect ScreenFit::GetSafeAreaRect(float scale, const Rect& gameRect) const {
    Rect safe = screen::SafeArea();
    log::Info("SafeArea: (x:{}, y:{}, width:{}, height:{})", safe.Min.x, safe.Min.y, safe.Width(),
              safe.Height());
    if (!BottomMargin) safe.Min.y = std::min(safe.Min.y, 0.f);
    const Vec2 middle = GetMainGameViewSize() / 2.f;
    safe = {(safe.Min - middle) * scale, (safe.Max - middle) * scale};
    // Without an overlap the result is empty, and FitSafeArea then keeps the previous placement.
    return safe.Overlaps(gameRect) ? safe.Intersection(gameRect) : Rect{};
}

Vec2 ScreenFit::GetMainGameViewSize() {
    return screen::PixelSize();
}

void ScreenFit::Bind(Binder& bind) {
    bind.Value("Tall", Tall);
    bind.Value("Wide", Wide);
    bind.Value("BottomMargin", BottomMargin);
    bind.OptionalField("GameArea", GameArea);
    bind.OptionalField("SafeArea", SafeArea);
    bind.OptionalField("LeftEdge", LeftEdge);
    bind.OptionalField("RightEdge", RightEdge);
    bind.OptionalField("TopEdge", TopEdge);
    bind.OptionalField("BottomEdge", BottomEdge);
}

void ScreenFit::OnUpdate() {
    if (fited || !Check()) return;
    Resize();
    fited = true;
}

void ScreenFit::OnResize() {
    // Resizes before the first successful check are ignored, as the bindings may not be usable
    // yet.
    if (fited) Resize();
}

void ScreenFit::FitGameArea(Vec2 canvas) {
    // Hides the edges of the last fit, because a new shape may need the other pair or none.
    for (const Ref<SceneObject>& edge : {LeftEdge, RightEdge, TopEdge, BottomEdge}) edge->SetActive(false);
    const float rate = RateOf(lastSize);
    const bool isTallerThanReference = rate > RateOf(screen::ReferenceSize);
    Vec2 game = canvas;
    if (!isTallerThanReference && rate < RateOf(Wide)) {
        // A canvas of 2000 by 1000 with Wide at 4 by 3 gets a game width of about 1333, and each
        // side edge covers 334.
        game.x = canvas.y * Wide.x / Wide.y;
        ShowEdge(*LeftEdge, 0, canvas.x - game.x);
        ShowEdge(*RightEdge, 0, canvas.x - game.x);
    } else if (isTallerThanReference && rate >= RateOf(Tall)) {
        game.y = canvas.x * RateOf(Tall);
        ShowEdge(*TopEdge, 1, canvas.y - game.y);
        ShowEdge(*BottomEdge, 1, canvas.y - game.y);
    }
    GameArea->SetSize(game);
}

// A safe area smaller than the reference is scaled down, so that the whole layout fits along its tighter
// axis.
void ScreenFit::FitSafeArea(const Rect& safe) {
    if (safe.IsEmpty()) return;
    const Vec2 share = safe.Size() / screen::ReferenceSize;
    const float scale = std::min({share.x, share.y, 1.f});
    SafeArea->SetAnchoredPosition(safe.Center());
    SafeArea->SetScale(scale);
    // Dividing by the scale cancels the shrinking: a width of 1000 at scale 0.8 is set to 1250 and
    // still covers 1000.
    SafeArea->SetSize(safe.Size() / scale);
}

}  // namespace tallygrid
