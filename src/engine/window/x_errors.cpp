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

// What a watched window's run has met that ends it. Only the first is kept.
std::optional<std::string> EndMet;
bool IsServerLost = false;
::Window WatchedWindow = 0;
Display* Watched = nullptr;
XErrorHandler PreviousOfWatch = nullptr;
XIOErrorHandler PreviousIOOfWatch = nullptr;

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

// An error that SDL does not expect: what it met is gone, or soon will be. A handler may ask nothing of the
// server, so the request is told by its numbers.
int NoteEnd(Display* display, XErrorEvent* error) {
    if (EndMet) return 0;
    char text[256] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    EndMet = fmt::format("{} in request {}.{}", text, error->request_code, error->minor_code);
    return 0;
}

int NoteServerGone(Display*) {
    IsServerLost = true;
    if (!EndMet) EndMet = "the connection to the X server was lost";
    return 0;
}

// Called in the place of the exit that would follow. Xlib then takes the connection as dead and asks
// nothing more of the server.
void StayAfterServerGone(Display*, void*) {}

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

XEndsNoted::XEndsNoted(SDL_Window& window) {
    EndMet.reset();
    IsServerLost = false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    Watched = info.info.x11.display;
    WatchedWindow = info.info.x11.window;
    // SDL selects the window's structure events, but does nothing with its destruction.
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    PreviousOfWatch = XSetErrorHandler(&NoteEnd);
    PreviousIOOfWatch = XSetIOErrorHandler(&NoteServerGone);
    XSetIOErrorExitHandler(Watched, &StayAfterServerGone, nullptr);
}

XEndsNoted::~XEndsNoted() {
    if (!Watched) return;
    XSetErrorHandler(PreviousOfWatch);
    XSetIOErrorHandler(PreviousIOOfWatch);
    Watched = nullptr;
}

void XEndsNoted::Look(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& happened = event.syswm.msg->msg.x11.event;
    if (happened.type == DestroyNotify && happened.xdestroywindow.window == WatchedWindow && !EndMet)
        EndMet = "the window was destroyed from outside";
}

std::optional<std::string> XEndsNoted::Ending() const {
    return EndMet;
}

bool XEndsNoted::IsServerGone() const {
    return IsServerLost;
}

void XEndsNoted::Settle() {
    if (Watched && !IsServerLost) XSync(Watched, False);
}

}  // namespace tallygrid
