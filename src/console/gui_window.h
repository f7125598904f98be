#pragma once

#include <functional>
#include <string>

#include "engine/core/geometry.h"

namespace tallygrid {

// One window of the developer console. Its owner keeps it in a field named `Window`, and `ClientGUI` draws
// it.
struct GUIWindow {
    static constexpr int Closed = -1;

    GUIWindow(std::string title, float width, float height, bool dragable)
        : WinTitle(std::move(title)), WinRect{{0, 0}, {width, height}}, Dragable(dragable) {}

    // Keeps the centre.
    void SetSize(float width, float height) { WinRect = Rect::Around(WinRect.Center(), {width, height}); }
    void CenterOn(Vec2 center) { WinRect = Rect::Around(center, WinRect.Size()); }

    int WinID = Closed;
    std::string WinTitle;
    // In design units, y down.
    Rect WinRect;
    bool Dragable;
    // Shown as the modal window.
    bool IsModel = false;

    // Draws the contents.
    std::function<void()> WinFunc;
    std::function<void()> OnWinOpen;
    std::function<void()> OnWinClose;
};

}  // namespace tallygrid
