#pragma once

#include "engine/graphics/canvas.h"
#include "engine/templates/binder.h"

namespace tallygrid {

// Keeps a mask's rectangle on screen where a debugger can see it.
//
// Attribute: mask (its own object's when absent).
class DebugRectMask2D : public Component {
public:
    Rect MaskRect;

    void Bind(Binder& bind) override { bind.OptionalField("mask", _mask); }

private:
    void OnUpdate() override {
        if (!_mask) _mask = Object().GetComponent<Mask>();
        if (_mask) MaskRect = _mask->Object().ScreenRect();
    }

    Ref<Mask> _mask;
};

}  // namespace tallygrid
