#pragma once

#include <string>

#include "console/gui_window.h"
#include "engine/core/ref.h"

namespace tallygrid {

// One of the windows that the game-master menu opens: its contents above a button that closes it.
class GMWindow : public Tracked {
public:
    static constexpr float Width = 350;
    static constexpr float Height = 580;

    explicit GMWindow(std::string title) : Window(std::move(title), Width, Height, true) {}

    void WinFunc();
    virtual void OnWinOpen() {}
    virtual void OnWinClose() {}

    GUIWindow Window;

protected:
    // Only while the client is initialised.
    virtual void DrawContents() = 0;
    virtual void DrawWithoutClient() {}
};

// The last line of a window, with the button that closes it.
void DrawCloseButton(const Tracked& owner);

}  // namespace tallygrid
