#pragma once

#include <optional>
#include <string>

struct SDL_Window;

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

}  // namespace tallygrid
