#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/window/renderer.h"
#include "engine/window/x_errors.h"

union SDL_Event;

namespace tallygrid {

// The desktop window: it turns the devices' events into input, runs the frames and shows those that changed.
// Minimising it pauses the game. Closing it ends the run, and so do SIGTERM, SIGINT and SIGHUP, as when the
// terminal that started the game is closed (even where the log went through a pipe to a program that has
// ended), the window's destruction from outside, and the loss of the X server: each lets the game quit, and
// so save, and end cleanly.
class Window {
public:
    // Without a size, 9:16 fitted to the display. Throws when there is no display.
    Window(const std::string& title, std::optional<Vec2> size);
    ~Window();

    void SetIcon(const Bitmap& icon);

    // Tells the player of a failure in a box of the desktop's, with or without a window, and waits until it
    // is closed. Where the desktop can show none, nothing happens.
    static void ShowError(const std::string& title, const std::string& text);

    // Runs frames until the game is to quit. Until `isStarted` holds, for a second at most, a frame follows
    // the last without a pause, so that the first one that takes input comes as soon as it can, and none is
    // shown in the first tenth of a second. Sound starts then. `onShown` follows each frame that reaches the
    // screen, with the longest time from the start of one frame to the start of the next since it last came.
    void Run(const std::function<bool()>& isStarted, const std::function<void(float seconds)>& onShown = {});

private:
    void Handle(const SDL_Event& event);
    // Asks the run to end when something from outside has ended it.
    void FollowEnds();
    void HandleWindowChange(int change);
    void HandleTouch(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    Vec2 ToPixels(int x, int y) const;
    void FollowFocus();
    // Whether the frame differed from the one on the screen, and was shown.
    bool Draw();

    SDL_Window* _window = nullptr;
    std::optional<Renderer> _renderer;
    DrawList _frame;
    DrawList _shown;
    std::optional<XEndsNoted> _xEnds;
    bool _isEndTold = false;
    bool _isPaused = false;
    // The device's identity of each finger that is down, by the finger's number.
    std::vector<std::optional<std::int64_t>> _touches;
};

}  // namespace tallygrid
