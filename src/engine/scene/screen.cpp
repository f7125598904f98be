/*
 * Keeps the window's pixel size and safe area, and derives the scale and all conversions between
 * spaces from the pixel size on each call, so nothing derived can go stale.
 */
#include "engine/scene/screen.h"

#include "engine/scene/lifecycle.h"

namespace tallygrid::screen {
namespace {

Vec2 pixelSize = ReferenceSize;
Rect safeArea{Vec2(0), ReferenceSize};

}  // namespace

Vec2 PixelSize() {
    return pixelSize;
}

void SetPixelSize(Vec2 size) {
    // At least one pixel each way keeps Scale above zero, since Size and FromPixels divide by it.
    pixelSize = {std::max(size.x, 1.f), std::max(size.y, 1.f)};
    safeArea = {Vec2(0), pixelSize};
    Lifecycle::FitTopToScreen();
}

Vec2 Size() {
    return pixelSize / Scale();
}

float Scale() {
    // The tighter axis decides: a window of 1080 by 2400 has scale 1 and a screen 2400 high.
    return std::min(pixelSize.x / ReferenceSize.x, pixelSize.y / ReferenceSize.y);
}

Rect SafeArea() {
    return safeArea;
}

void SetSafeArea(const Rect& area) {
    safeArea = area;
}

Vec2 ToWorld(Vec2 screenPoint) {
    return (screenPoint - Size() / 2.f) / PixelsPerUnit;
}

Vec2 FromWorld(Vec2 worldPoint) {
    return worldPoint * PixelsPerUnit + Size() / 2.f;
}

Vec2 ToPixels(Vec2 screenPoint) {
    return {screenPoint.x * Scale(), pixelSize.y - screenPoint.y * Scale()};
}

Vec2 FromPixels(Vec2 pixel) {
    return Vec2{pixel.x, pixelSize.y - pixel.y} / Scale();
}

}  // namespace tallygrid::screen
