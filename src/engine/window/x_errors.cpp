#include "engine/window/x_errors.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <fmt/format.h>

namespace tallygrid {
namespace {

struct Noted {
    std::string Text;
    int Major = 0, Minor = 0;
};

std::optional<Noted> First;
XErrorHandler Previous = nullptr;

// A handler may ask nothing of the server, so the request is named later.
int Note(Display* display, XErrorEvent* error) {
    if (First) return 0;
    char text[256] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    First = Noted{text, error->request_code, error->minor_code};
    return 0;
}

// As Xlib names it where it ends the program.
std::string RequestName(Display* display, int major, int minor) {
    std::string key = std::to_string(major);
    int count = 0;
    char** extensions = XListExtensions(display, &count);
    for (int i = 0; i < count; ++i) {
        int code = 0, event = 0, error = 0;
        if (XQueryExtension(display, extensions[i], &code, &event, &error) && code == major)
            key = fmt::format("{}.{}", extensions[i], minor);
    }
    if (extensions) XFreeExtensionList(extensions);
    char name[256] = "";
    XGetErrorDatabaseText(display, "XRequest", key.c_str(), ("request " + key).c_str(), name, sizeof name);
    return name;
}

}  // namespace

XErrorsNoted::XErrorsNoted() {
    First.reset();
    Previous = XSetErrorHandler(&Note);
}

XErrorsNoted::~XErrorsNoted() {
    XSetErrorHandler(Previous);
}

std::optional<std::string> XErrorsNoted::Take(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return {};
    Display* display = info.info.x11.display;
    XSync(display, False);
    if (!First) return {};
    return fmt::format("{} in {}", First->Text, RequestName(display, First->Major, First->Minor));
}

}  // namespace tallygrid
