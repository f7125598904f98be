#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/graphics/graphic.h"

namespace tallygrid {

// A band along a smooth curve through its points, with a sprite repeated along it.
//
// Attributes: points ("x y x y ...", in the object's space), width, sprite, tiling, ratio.
class Line : public Graphic {
public:
    void SetPoints(const std::vector<Vec2>& points);
    float Length() const;
    void SetSprite(SpritePtr sprite);
    // How often the sprite repeats over the whole length.
    float Tiling() const { return _tiling; }
    void SetTiling(float tiling);
    // The share of the line that is drawn, from its start.
    float Ratio() const { return _ratio; }
    void SetRatio(float ratio);

    void Bind(Binder& bind) override;
    void Draw(Painter& painter) override;

private:
    Vec2 PointAt(float distance) const;

    std::vector<Vec2> _curve;
    // From the start to each point of the curve.
    std::vector<float> _distances;
    SpritePtr _sprite;
    float _width = 20;
    float _tiling = 1;
    float _ratio = 1;
};

}  // namespace tallygrid
