#pragma once

#include "engine/core/geometry.h"

// The display, and the three spaces in which places are given.
//
// - Pixels: the window's own, from its top left, y down. Only drawing and raw input use them.
// - Screen: reference pixels from the bottom left, y up. The reference canvas always fits, and the screen
//   reaches beyond it along one axis when the window has another shape.
// - World: from the middle of the screen, y up, in units of `PixelsPerUnit` reference pixels.
namespace tallygrid::screen {

inline constexpr Vec2 ReferenceSize{1080, 1920};
inline constexpr float PixelsPerUnit = 30;

Vec2 PixelSize();
void SetPixelSize(Vec2 size);

// The size in reference pixels.
Vec2 Size();
// The window pixels that one reference pixel covers.
float Scale();

// The part of the display that no cut-out hides, in window pixels from the bottom left. A new size resets it
// to the whole display.
Rect SafeArea();
void SetSafeArea(const Rect& area);

Vec2 ToWorld(Vec2 screenPoint);
Vec2 FromWorld(Vec2 worldPoint);
Vec2 ToPixels(Vec2 screenPoint);
Vec2 FromPixels(Vec2 pixel);

}  // namespace tallygrid::screen
