/*
 * Draws an object's rectangle as a sprite or, without one, as a shape. Both paths pick a density,
 * derive a raster size from it, renew the kept raster if `RenewRaster` finds it out of date, and
 * then emit one quad or nine slices. A picture made for the shown size is drawn in its own pixel
 * space, so that it can line up with the window's grid.
 */
#include "engine/graphics/image.h"

#include "engine/graphics/painter.h"
#include "engine/graphics/raster_cache.h"
#include "engine/templates/binder.h"

namespace tallygrid {
namespace {

// At least one pixel each way, since `RasterSpace` divides by the result.
Vec2 PixelSizeOf(const Rect& area, float density) {
    const Vec2 size = Rounded(area.Size() * density);
    return {std::max(size.x, 1.f), std::max(size.y, 1.f)};
}

// The space in which `area` runs from 0 to `pixelSize`. Where that is nearly the window's own grid it is made
// exactly so, and a raster stays crisp.
Affine RasterSpace(const Affine& toPixels, const Rect& area, Vec2 pixelSize) {
    const Vec2 unit = area.Size() / pixelSize;
    const Affine space = toPixels * Affine{{unit.x, 0}, {0, unit.y}, area.Min};
    // How many window pixels the area exceeds the raster by. The y axis is negated because it
    // points up in local space and down in the window.
    const Vec2 misfit = Vec2{space.X.x, -space.Y.y} * pixelSize - pixelSize;
    // Turned, mirrored or clearly rescaled areas keep their true mapping, for instance while an
    // animation holds the density still.
    if (!space.IsUpright() || std::abs(misfit.x) > 0.75f || std::abs(misfit.y) > 0.75f) return space;
    // Half the misfit goes to each side: a raster of 100 pixels shown over 100.4 starts 0.2
    // further in, before rounding.
    return {{1, 0}, {0, -1}, Rounded(space.Origin + Vec2{misfit.x, -misfit.y} / 2.f)};
}

// Keeps the corners, `cornerTexels` of the region shown as `corner` units, and stretches what lies between.
void DrawSliced(Painter& painter, const Rect& area, const Region& region, float corner, float cornerTexels,
                Color color) {
    const Vec2 texels = region.Texels.Size();
    // In a small area the corners shrink until they meet. With a width of 10 and a corner of 8,
    // each side gets 5 and the middle column is empty and skipped.
    const Vec2 side{std::min(corner, area.Width() / 2), std::min(corner, area.Height() / 2)};
    const Vec2 share{std::min(cornerTexels / texels.x, 0.5f), std::min(cornerTexels / texels.y, 0.5f)};
    const Vec2 places[] = {area.Min, area.Min + side, area.Max - side, area.Max};
    const Vec2 shares[] = {Vec2(0), share, 1.f - share, Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect part{{places[x].x, places[y].y}, {places[x + 1].x, places[y + 1].y}};
            if (part.IsEmpty()) continue;
            painter.Quad(part, region.Part({shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}),
                         color);
        }
    }
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
    if (sprite == _sprite) return;
    _sprite = std::move(sprite);
    // `RenewRaster` does not compare sprites or shapes, so without this reset a new one of equal
    // size would show the old picture.
    _raster = {};
    Redraw();
}

void Image::SetShape(std::optional<Shape> shape) {
    if (shape == _shape) return;
    _shape = shape;
    _raster = {};
    Redraw();
}

void Image::SetNativeSize() {
    if (_sprite) Object().SetSize(_sprite->Size());
}

void Image::Bind(Binder& bind) {
    Graphic::Bind(bind);
    bind.Value("sprite", _sprite);
    bind.Value("keepAspect", _keepsAspect);
    bind.Value("slice", _slice);
    Shape shape;
    bind.Value("radius", shape.Radius);
    bind.Value("border", shape.Border);
    bind.Value("blur", shape.Blur);
    // A sprite rules out a shape. With neither a colour nor a shape attribute given, nothing is
    // set here, and an image that has no shape yet draws nothing.
    if (!_sprite && (bind.Has("color") || shape != Shape{})) _shape = shape;
}

void Image::Draw(Painter& painter) {
    if (Alpha() <= 0 || Object().LocalRect().IsEmpty()) return;
    if (_sprite) {
        DrawSprite(painter);
    } else if (_shape) {
        DrawShape(painter);
    }
}

void Image::DrawSprite(Painter& painter) {
    Rect area = Object().LocalRect();
    // Tested before the raster is renewed, so a sprite outside the clip costs no rasterising.
    if (!painter.ToPixels.Bounds(area).Overlaps(painter.Clip)) return;
    const Vec2 natural = _sprite->Size();
    if (_keepsAspect) {
        // The largest fit, centred: a 200 by 100 sprite in a 100 by 100 area is scaled by 0.5 to
        // 100 by 50.
        area = Rect::Around(area.Center(),
                            natural * std::min(area.Width() / natural.x, area.Height() / natural.y));
    }

    // An unsliced drawing is rasterised at the size shown. Anything else uses its natural size,
    // times the density for a sliced drawing, and is stretched by the quads.
    const bool isExact = _sprite->IsDrawing() && _slice == 0;
    const float density = _sprite->IsDrawing() ? Density(painter) : 1;
    const Vec2 pixelSize = PixelSizeOf(isExact ? area : Rect{Vec2(0), natural}, density);
    if (RenewRaster(pixelSize, density)) _raster.Picture.Pixels = _sprite->RegionFor(pixelSize, IsGrey());

    const Region& region = _raster.Picture.Pixels;
    if (isExact) {
        painter.ToPixels = RasterSpace(painter.ToPixels, area, pixelSize);
        painter.Quad({Vec2(0), pixelSize}, region, ShownColor());
    } else if (_slice > 0) {
        // Converts the slice from units to texels: 10 units of a sprite 100 wide, held in 200
        // texels, are 20 texels.
        DrawSliced(painter, area, region, _slice, _slice * region.Texels.Width() / natural.x, ShownColor());
    } else {
        painter.Quad(area, region, ShownColor());
    }
}

void Image::DrawShape(Painter& painter) {
    const Rect area = Object().LocalRect();
    // A plain rectangle needs no raster.
    if (*_shape == Shape{}) {
        painter.Fill(area, ShownColor());
        return;
    }
    const float density = Density(painter);
    const Vec2 pixelSize = PixelSizeOf(area, density);
    if (RenewRaster(pixelSize, density)) _raster.Picture = RasterizeShape(*_shape, pixelSize, density);

    const ShapeRaster& picture = _raster.Picture;
    // The picture reaches `Margin` pixels beyond the area on each side, so a raster 100 wide with
    // a margin of 8 covers -8 to 108.
    const Rect outer{Vec2(-picture.Margin), pixelSize + picture.Margin};
    painter.ToPixels = RasterSpace(painter.ToPixels, area, pixelSize);
    if (picture.Corner > 0) {
        // One unit is one raster pixel in this space, so the same corner serves as units and as
        // texels.
        DrawSliced(painter, outer, picture.Pixels, picture.Corner, picture.Corner, ShownColor());
    } else {
        painter.Quad(outer, picture.Pixels, ShownColor());
    }
}

bool Image::RenewRaster(Vec2 pixelSize, float density) {
    const int generation = raster_cache::Generation();
    if (_raster.PixelSize == pixelSize && _raster.Density == density && _raster.Generation == generation &&
        _raster.IsGrey == IsGrey()) {
        return false;
    }
    // Stores the new key with an empty picture, which the caller has to fill whenever this returns
    // true.
    _raster = {{}, pixelSize, density, generation, IsGrey()};
    return true;
}

}  // namespace tallygrid
