#include "engine/window/window.h"

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <SDL.h>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/window/x_errors.h"

namespace tallygrid {
namespace {

using Clock = std::chrono::steady_clock;
using Kind = InputEvent::Kind;

// Just short of a sixtieth, so that a display's refresh sets the pace where there is one.
constexpr std::chrono::microseconds ShortestFrame{16'000};
constexpr std::chrono::seconds LongestStart{1};
// A loading screen that would be gone at once is better not shown.
constexpr std::chrono::milliseconds LoadingScreenDelay{100};
constexpr float DisplayShare = 0.9f;
constexpr Vec2 SmallestSize{180, 320};

Vec2 FittedSize() {
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    const Vec2 room = Vec2{display.w, display.h} * DisplayShare / screen::ReferenceSize;
    return Rounded(screen::ReferenceSize * std::min(room.x, room.y));
}

volatile std::sig_atomic_t isHungUp = false;

void NoteHangUp(int) {
    isHungUp = true;
}

// SDL falls back to drivers that show nothing. Those serve only when asked for by name.
bool OpenDisplay() {
    const bool isDriverNamed = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (!isDriverNamed && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return isDriverNamed || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

Window::Window(const std::string& title, std::optional<Vec2> size) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!OpenDisplay()) throw std::runtime_error("there is no display to open a window on");

    const Vec2 wanted = size ? *size : FittedSize();
    const auto open = [&](Uint32 flags) {
        return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(wanted.x), static_cast<int>(wanted.y),
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | flags);
    };
    // Whatever fails on the way to OpenGL ends in a window without it, which draws the same picture.
    std::string whyNotOnCard;
    {
        XErrorsNoted errors;
        // The renderer would otherwise close the window and open it again for OpenGL. Through EGL the window
        // may be asked to keep its last frame, so that a small change is copied to it alone (see Renderer).
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
        _window = open(SDL_WINDOW_OPENGL);
        if (!_window) {
            SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
            _window = open(SDL_WINDOW_OPENGL);
        }
        if (!_window) {
            whyNotOnCard = SDL_GetError();
            _window = open(0);
        }
        if (!_window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        SDL_ClearError();
        try {
            _renderer.emplace(*_window);
            // SDL went on to its software renderer, and tells what failed before it.
            if (!_renderer->IsOnCard() && whyNotOnCard.empty()) whyNotOnCard = SDL_GetError();
        } catch (const std::exception& failure) {
            if (!(SDL_GetWindowFlags(_window) & SDL_WINDOW_OPENGL)) throw;
            whyNotOnCard = failure.what();
            SDL_DestroyWindow(_window);
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
            _window = open(0);
            if (!_window) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
            _renderer.emplace(*_window);
        }
        if (const std::optional<std::string> error = errors.Take(*_window))
            whyNotOnCard = "the OpenGL driver failed: " + *error;
    }
    if (!_renderer->IsOnCard()) {
        if (const char* named = SDL_getenv("SDL_RENDER_DRIVER"); named && whyNotOnCard.empty()) {
            log::Info("drawing without OpenGL, as SDL_RENDER_DRIVER={} asks", named);
        } else {
            log::Warning(
                "drawing without OpenGL, as {}",
                whyNotOnCard.empty() ? "SDL chose its renderer \"" + _renderer->Name() + '"' : whyNotOnCard);
        }
    }
    _xEnds.emplace(*_window);
    std::signal(SIGHUP, &NoteHangUp);
    // The log may go through a pipe to the terminal's own program, which a closed terminal ends first. A
    // write to a pipe that nobody reads then fails, rather than ending the game before it has saved.
    std::signal(SIGPIPE, SIG_IGN);
    SDL_SetWindowMinimumSize(_window, static_cast<int>(std::min(SmallestSize.x, wanted.x)),
                             static_cast<int>(std::min(SmallestSize.y, wanted.y)));
    screen::SetPixelSize(_renderer->PixelSize());
}

Window::~Window() {
    std::signal(SIGHUP, SIG_DFL);
    audio::Close();
    _renderer.reset();
    SDL_DestroyWindow(_window);
    _xEnds->Settle();
    // Xlib would end the program with exit code 1 as SDL closes its connections to a server that has gone.
    // The program ends anyway.
    if (!_xEnds->IsServerGone()) SDL_Quit();
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.Pixels.data()), icon.Width, icon.Height,
                                           32, icon.Width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::ShowError(const std::string& title, const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

void Window::Run(const std::function<bool()>& isStarted, const std::function<void(float seconds)>& onShown) {
    const Clock::time_point undrawnUntil = Clock::now() + LoadingScreenDelay;
    const Clock::time_point unpacedUntil = Clock::now() + LongestStart;
    bool isStarting = true;
    Clock::time_point lastFrame = Clock::now();
    // Of the frames since the last one shown: what a player feels as a stall, unlike a wait with nothing to
    // show.
    Clock::duration longestFrame{0};
    while (!engine::IsQuitRequested()) {
        SDL_Event event;
        if (_isPaused) {
            if (SDL_WaitEventTimeout(&event, 250)) Handle(event);
            FollowEnds();
            lastFrame = Clock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) Handle(event);
        FollowEnds();
        if (engine::IsQuitRequested()) break;

        const Clock::time_point now = Clock::now();
        longestFrame = std::max(longestFrame, now - lastFrame);
        engine::RunFrame(std::chrono::duration<float>(now - lastFrame).count());
        lastFrame = now;
        FollowFocus();
        const bool wasStarting = std::exchange(isStarting, isStarting && !isStarted() && now < unpacedUntil);
        const bool isLoadingScreenDue = !isStarting || now >= undrawnUntil;
        if (isLoadingScreenDue && scene::TakeRedrawRequest() && Draw() && onShown)
            onShown(std::chrono::duration<float>(std::exchange(longestFrame, {})).count());
        // No sound comes before the first frame that takes input, and a sound device may be slow to open.
        if (wasStarting && !isStarting) audio::Open();
        if (!isStarting) std::this_thread::sleep_until(now + ShortestFrame);
    }
}

void Window::FollowEnds() {
    if (isHungUp && !std::exchange(_isEndTold, true)) {
        log::Info("the terminal has hung up, and the game ends");
        engine::RequestQuit();
    }
    if (const std::optional<std::string> ending = _xEnds->Ending();
        ending && !std::exchange(_isEndTold, true)) {
        log::Warning("the game ends, as {}", *ending);
        engine::RequestQuit();
    }
}

void Window::Handle(const SDL_Event& event) {
    _xEnds->Look(event);
    switch (event.type) {
        case SDL_QUIT: engine::RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindowChange(event.window.event); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
            const Vec2 pixel = ToPixels(event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_LEFT)
                input::Push({.Type = isDown ? Kind::Down : Kind::Up, .Pixel = pixel, .FromMouse = true});
            if (event.button.button == SDL_BUTTON_RIGHT)
                input::Push({isDown ? Kind::RightDown : Kind::RightUp, 0, pixel});
            break;
        }
        case SDL_MOUSEMOTION: {
            const bool isRightDrag = event.motion.state & SDL_BUTTON_RMASK;
            input::Push({.Type = isRightDrag ? Kind::RightMove : Kind::Move,
                         .Pixel = ToPixels(event.motion.x, event.motion.y),
                         .FromMouse = true});
            break;
        }
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            if (event.wheel.preciseY != 0)
                input::Push({Kind::Wheel, 0, ToPixels(x, y), event.wheel.preciseY});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleTouch(event); break;
        case SDL_KEYDOWN: HandleKey(event); break;
        case SDL_TEXTINPUT: input::Push({.Type = Kind::Typed, .Text = event.text.text}); break;
        case SDL_TEXTEDITING: input::Push({.Type = Kind::Composing, .Text = event.edit.text}); break;
        // The kept frame is lost with the card's textures.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            _shown = {};
            scene::RequestRedraw();
            break;
    }
}

void Window::HandleWindowChange(int change) {
    const bool isPaused = SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED;
    if (std::exchange(_isPaused, isPaused) != isPaused) engine::SetPaused(isPaused);
    if (change == SDL_WINDOWEVENT_SIZE_CHANGED) screen::SetPixelSize(_renderer->PixelSize());
    if (change == SDL_WINDOWEVENT_EXPOSED) {
        _shown = {};
        scene::RequestRedraw();
    }
}

// Fingers are numbered from 0 in the order in which they came down.
void Window::HandleTouch(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    auto slot = std::ranges::find(_touches, std::optional<std::int64_t>(touch.fingerId));
    if (event.type == SDL_FINGERDOWN) {
        slot = std::ranges::find_if(_touches, [](const auto& known) { return !known; });
        if (slot == _touches.end()) slot = _touches.emplace(slot);
        *slot = touch.fingerId;
    }
    if (slot == _touches.end()) return;
    if (event.type == SDL_FINGERUP) slot->reset();
    const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down
                      : event.type == SDL_FINGERUP ? Kind::Up
                                                   : Kind::Move;
    input::Push(
        {kind, static_cast<int>(slot - _touches.begin()), Vec2{touch.x, touch.y} * screen::PixelSize()});
}

// Only a text field wants a held key repeated.
void Window::HandleKey(const SDL_Event& event) {
    const SDL_Keysym& key = event.key.keysym;
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) {
        input::Push({.Type = Kind::Typed, .Text = device::Clipboard()});
    } else if (!event.key.repeat || (input::Focus() && key.sym != SDLK_ESCAPE)) {
        input::Push(
            {.Type = Kind::Key, .Text = SDL_GetKeyName(key.sym == SDLK_AC_BACK ? SDLK_ESCAPE : key.sym)});
    }
}

Vec2 Window::ToPixels(int x, int y) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(_window, &width, &height);
    return Vec2{x, y} * screen::PixelSize() / Vec2{width, height};
}

// An input method is on, and shows its choices by the field, only while something is being typed.
void Window::FollowFocus() {
    const Component* focus = input::Focus();
    if ((focus != nullptr) != (SDL_IsTextInputActive() == SDL_TRUE))
        focus ? SDL_StartTextInput() : SDL_StopTextInput();
    if (!focus) return;
    const Vec2 corner = screen::ToPixels(focus->Object().ScreenRect().Min) / ToPixels(1, 1);
    const SDL_Rect place{static_cast<int>(corner.x), static_cast<int>(corner.y), 1, 1};
    SDL_SetTextInputRect(&place);
}

// Something that moves out of sight asks for frames that look like the last.
bool Window::Draw() {
    _frame.Record();
    if (_frame == _shown) return false;
    const std::vector<Rect> damage = _frame.Damage(_shown);
    std::swap(_frame, _shown);
    if (damage.empty()) return false;
    _renderer->Present(_shown, damage);
    return true;
}

}  // namespace tallygrid
