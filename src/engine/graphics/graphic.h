#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace tallygrid {

class Painter;

// The component that draws its object; an object has at most one. While it is a hit target, a pointer over
// its rectangle goes to it and to nothing below, even when it is invisible.
//
// Attributes: color, alpha, hit.
class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Alpha() const { return _color.A; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    bool IsGrey() const { return _isGrey; }
    void SetGrey(bool grey);

    bool IsHitTarget() const { return _isHitTarget; }
    void SetHitTarget(bool hit) { _isHitTarget = hit; }

    void Bind(Binder& bind) override;
    // After a change that shows here, call `Redraw`.
    virtual void Draw(Painter& painter) = 0;

protected:
    explicit Graphic(bool isHitTarget = false) : _isHitTarget(isHitTarget) {}

    // An override of either calls this base.
    void OnEnable() override;
    void OnDisable() override;

    void Redraw() const;
    Color ShownColor() const { return _isGrey ? _color.Greyed() : _color; }
    // The window pixels per local unit at which to rasterise. It stands still while the object's scale is
    // changing, so that an animation does not rasterise anew in every frame.
    float Density(const Painter& painter);

private:
    Color _color;
    bool _isGrey = false;
    bool _isHitTarget;
    float _density = 0;
    float _lastScale = 0;
};

}  // namespace tallygrid
