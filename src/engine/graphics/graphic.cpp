/*
 * Holds what all graphics share: colour, greying, registration with the object and the choice of
 * raster density. Setters ask for a new frame only when a value really changes. While enabled, the
 * graphic is entered in its object's `_graphic`, where `DrawOrder` finds it.
 */
#include "engine/graphics/graphic.h"

#include "engine/graphics/painter.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/templates/binder.h"

namespace tallygrid {

void Graphic::SetColor(Color color) {
    if (std::exchange(_color, color) != color) Redraw();
}

void Graphic::SetGrey(bool grey) {
    if (std::exchange(_isGrey, grey) != grey) Redraw();
}

void Graphic::Bind(Binder& bind) {
    if (Object().GetComponent<Graphic>() != this) bind.Fail("an object can have only one graphic");
    bind.Value("color", _color);
    bind.Value("alpha", _color.A);
    bind.Value("hit", _isHitTarget);
}

void Graphic::OnEnable() {
    Object()._graphic = this;
    Redraw();
}

void Graphic::OnDisable() {
    Object()._graphic = nullptr;
    scene::RequestRedraw();
}

void Graphic::Redraw() const {
    if (IsLive()) scene::RequestRedraw();
}

float Graphic::Density(const Painter& painter) {
    const Affine& mapping = painter.ToPixels;
    const float scale = mapping.IsUpright() ? std::max(std::abs(mapping.X.x), std::abs(mapping.Y.y))
                                            : std::max(Length(mapping.X), Length(mapping.Y));
    const auto isClose = [scale](float other) { return std::abs(scale - other) < 1e-4f; };
    // Stored on every call, before any return, so "settled" means that two successive draws saw
    // the same scale.
    const bool isSettled = isClose(std::exchange(_lastScale, scale));
    if (isClose(_density)) return _density;
    if (isSettled) return _density = scale;
    if (_density == 0) _density = screen::Scale();
    // Asks for another frame so that the new scale can settle. Going from 2 to 3, the first draw
    // still returns 2 and the next returns 3.
    if (!isClose(_density)) scene::RequestRedraw();
    return _density;
}

}  // namespace tallygrid
