/*
 * Keeps each scene object's pointers to its canvas, group and mask in step with those components.
 * Enabling one stores it in its object and disabling it clears the pointer, and both ask for a
 * redraw.
 */
#include "engine/graphics/canvas.h"

#include "engine/scene/scene.h"
#include "engine/templates/binder.h"

namespace tallygrid {

void Canvas::SetSortingOrder(int order) {
    // A first order of 0 equals the default but still makes the canvas sorted, so both are
    // compared.
    if (_isSorted && _order == order) return;
    _isSorted = true;
    _order = order;
    scene::RequestRedraw();
}

void Canvas::Bind(Binder& bind) {
    _isSorted = bind.Value("order", _order);
}

void Canvas::OnEnable() {
    Object()._canvas = this;
    scene::RequestRedraw();
}

void Canvas::OnDisable() {
    Object()._canvas = nullptr;
    scene::RequestRedraw();
}

void CanvasGroup::SetAlpha(float alpha) {
    // The new opacity is stored even when the component is not live; only the redraw depends on
    // that.
    if (std::exchange(_alpha, alpha) != alpha && IsLive()) scene::RequestRedraw();
}

void CanvasGroup::Bind(Binder& bind) {
    bind.Value("opacity", _alpha);
    bind.Value("interactable", Interactable);
    bind.Value("blocksHits", BlocksHits);
}

void CanvasGroup::OnEnable() {
    Object()._group = this;
    scene::RequestRedraw();
}

void CanvasGroup::OnDisable() {
    Object()._group = nullptr;
    scene::RequestRedraw();
}

void Mask::OnEnable() {
    Object()._mask = this;
    scene::RequestRedraw();
}

void Mask::OnDisable() {
    Object()._mask = nullptr;
    scene::RequestRedraw();
}

}  // namespace tallygrid
