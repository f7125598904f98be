#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/application.h"
#include "drive/displayed_object.h"
#include "engine/graphics/bitmap.h"
#include "engine/graphics/draw_list.h"
#include "engine/input/input.h"
#include "engine/platform/log.h"
#include "engine/templates/template.h"

namespace tallygrid {

struct DriveOptions : LaunchOptions {
    // Monday, 2 March 2026, noon in UTC.
    std::int64_t Now = 1772452800;
    std::uint64_t Seed = 1;
    // A template file to lay over the game once it has started, to look at a layout by itself.
    std::filesystem::path Shown;
};

// The whole game without a window, on a clock that moves only when told. Places are window pixels from the
// top left. Each input runs the frames that it needs to take effect.
class Driver {
public:
    struct LogLines {
        std::vector<std::string> Warnings;
        std::vector<std::string> Errors;
    };

    // Starts the game, as far as it gets without time passing.
    explicit Driver(const DriveOptions& options);
    ~Driver();

    // Frames of a sixtieth of a second. The wall clock follows, and alone moves while the game is paused.
    void RunFrames(int count);
    void Wait(double seconds);
    void MoveClock(double seconds);

    // Whether the presses, moves and releases that follow come from the mouse, as in a desktop's window, or
    // from fingers on a screen. They come from fingers at first.
    void UseMouse(bool usesMouse) { _usesMouse = usesMouse; }
    void Down(int finger, Vec2 place);
    void Move(int finger, Vec2 place);
    void Up(int finger);
    void Tap(Vec2 place);
    void Wheel(Vec2 place, float steps);
    void Key(const std::string& name);
    void Type(const std::string& text);

    void SetPaused(bool paused);
    // The game may also quit by itself.
    void Quit() { _application.reset(); }
    bool IsRunning() const { return _application.has_value(); }

    // The template paths of the top page, bottom first.
    std::vector<std::string> Screens() const;
    // Throws unless exactly one object on display has a path that ends so.
    DisplayedObject Find(std::string_view pathEnd) const;
    // The frame as the window would show it, drawn anew only where it differs from the last shot.
    Bitmap Shot();
    // Since last asked.
    JArray TakeHostCalls();
    LogLines TakeLog() { return std::exchange(_log, {}); }
    // The addresses that the game would have opened in a browser.
    const std::vector<std::string>& OpenedAddresses() const { return _openedAddresses; }

private:
    void Show(const std::filesystem::path& file);
    void Send(InputEvent event);
    void RunFrame(float seconds);

    LogLines _log;
    log::Sink _previousSink;
    std::vector<std::string> _openedAddresses;
    std::optional<Application> _application;
    TemplatePtr _shown;
    DrawList _lastShot;
    Bitmap _shotPixels;
    std::int64_t _frames = 0;
    bool _isPaused = false;
    bool _usesMouse = false;
    bool _hasWaitedForReplies = false;
};

}  // namespace tallygrid
