#pragma once

#include <optional>

#include "engine/graphics/graphic.h"
#include "engine/graphics/shape.h"
#include "engine/graphics/sprite.h"

namespace tallygrid {

// Shows a sprite tinted by its colour. Without a sprite it shows its shape, when it has one, and otherwise
// nothing. It is a hit target unless told otherwise.
//
// Attributes: sprite; keepAspect; slice; radius, border and blur for a shape, which a colour without a sprite
// also gives.
class Image : public Graphic {
public:
    Image() : Graphic(true) {}

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    void SetShape(std::optional<Shape> shape);
    // Gives the object the sprite's natural size.
    void SetNativeSize();

    void Bind(Binder& bind) override;
    void Draw(Painter& painter) override;

private:
    // What was last rasterised, so that a frame needs no look-up.
    struct Raster {
        ShapeRaster Picture;
        Vec2 PixelSize{0};
        float Density = 0;
        int Generation = -1;
        bool IsGrey = false;
    };

    void DrawSprite(Painter& painter);
    void DrawShape(Painter& painter);
    // Notes what the raster is wanted for. True when it has to be made anew.
    bool RenewRaster(Vec2 pixelSize, float density);

    SpritePtr _sprite;
    std::optional<Shape> _shape;
    bool _keepsAspect = false;
    // The side of the corners that do not stretch, in the sprite's natural units.
    float _slice = 0;
    Raster _raster;
};

}  // namespace tallygrid
