#pragma once

#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace tallygrid {

// Xlib ends the program on an error that no handler takes. A GL driver that cannot be loaded, where the X
// server offers OpenGL, makes the server refuse the context that SDL asks for as it looks into OpenGL while
// the window opens. While one of these lives, such an error is noted instead: SDL takes its failed request
// as no OpenGL, and the window opens without it. Elsewhere than on X it does nothing.
class XErrorsNoted {
public:
    XErrorsNoted();
    XErrorsNoted(const XErrorsNoted&) = delete;
    XErrorsNoted& operator=(const XErrorsNoted&) = delete;
    ~XErrorsNoted();

    // Waits for the answers to what was asked of the window's X server so far; then the first error, in
    // words, such as "BadValue (integer parameter out of range for operation) in X_GLXCreateContext".
    std::optional<std::string> Take(SDL_Window& window);
};

// Xlib also ends the program when the window is destroyed from outside, as by a window manager's kill or
// `xdotool windowclose`, at the first error of a request on it, and when the connection to the X server is
// lost. While one of these lives, the first such event is noted instead, and the window ends the run as if it
// had been closed, so that the game is saved. Elsewhere than on X it does nothing.
class XEndsNoted {
public:
    explicit XEndsNoted(SDL_Window& window);
    XEndsNoted(const XEndsNoted&) = delete;
    XEndsNoted& operator=(const XEndsNoted&) = delete;
    ~XEndsNoted();

    // Takes note of the window's destruction among the events.
    void Look(const SDL_Event& event);
    // What ended the window's X connection or its use, in words, once it has happened.
    std::optional<std::string> Ending() const;
    // Waits for the answers to what was asked of the server so far, so that their errors are noted here:
    // those still due as SDL quits reach Xlib's own handler.
    void Settle();
    // Whether the X server has gone, so that closing a connection to it would end the program on the spot.
    bool IsServerGone() const;
};

}  // namespace tallygrid
