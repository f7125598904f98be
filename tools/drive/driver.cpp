/*
 * Runs the game without a window, one frame at a time, and holds the wall clock, the random seed
 * and the input in its own hands. Input goes through Send, which queues an event and runs a frame;
 * RunFrames moves the clock and RunFrame steps the engine. The log sink and the URL opener capture
 * this object, so they are put back before it goes away. Once the application has quit, by request
 * or by itself, further frames leave the engine alone.
 */
#include "drive/driver.h"

#include "client/startup/mod_menu.h"
#include "engine/engine.h"
#include "engine/graphics/draw_list.h"
#include "engine/platform/files.h"
#include "engine/platform/frame_time.h"
#include "engine/platform/preferences.h"
#include "engine/platform/random.h"
#include "engine/platform/wall_clock.h"
#include "engine/platform/web_request.h"
#include "engine/scene/screen.h"
#include "host/desktop_host.h"

namespace tallygrid {
namespace {

constexpr int FramesPerSecond = 60;
constexpr int StartUpFrames = 6;
constexpr Vec2 DefaultSize{540, 960};
// Frames here take no time, so a service gets real time to answer: this much at first, and a frame's length
// in every frame after that.
constexpr float PatienceSeconds = 2;

// In whole microseconds, so that the frames of a second add up exactly.
double StartOfFrame(std::int64_t frame) {
    // Frames 1, 2 and 3 start at 16666, 33333 and 50000, so single frames differ by a microsecond,
    // but frame 60 starts at exactly 1000000.
    const std::int64_t microseconds = frame * 1'000'000 / FramesPerSecond;
    return static_cast<double>(microseconds) / 1e6;
}

}  // namespace

Driver::Driver(const DriveOptions& options) {
    // The sink goes in before the application exists, so that warnings and errors from its start
    // are caught too.
    _previousSink = log::SetSink([this](log::Level level, std::string_view line) {
        if (level == log::Level::Warning) _log.Warnings.emplace_back(line);
        if (level == log::Level::Error) _log.Errors.emplace_back(line);
    });
    device::SetUrlOpener([this](const std::string& url) { _openedAddresses.push_back(url); });
    frame_time::Reset();
    wall_clock::HoldAtUnixSeconds(options.Now);
    random::Seed(options.Seed);
    screen::SetPixelSize(options.Size.value_or(DefaultSize));
    try {
        _application.emplace(options);
        // RunFrame is called directly, not through RunFrames, so neither the clock nor the frame
        // count moves during the start.
        for (int i = 0; i < StartUpFrames; ++i) RunFrame(0);
        if (!options.Shown.empty()) Show(options.Shown);
    } catch (const std::exception& failure) {
        // The destructor does not run when a constructor throws, so the sink and the device are
        // put back here. The application goes first, while its last log lines can still be caught.
        _application.reset();
        log::SetSink(std::move(_previousSink));
        device::Reset();
        throw std::runtime_error(failure.what() +
                                 (_log.Errors.empty() ? "" : " (" + _log.Errors.front() + ")"));
    }
}

Driver::~Driver() {
    Quit();
    preferences::Reset();
    device::Reset();
    log::SetSink(std::move(_previousSink));
}

void Driver::RunFrames(int count) {
    for (int i = 0; i < count; ++i, ++_frames) {
        // The difference of two starts is used, not a fixed sixtieth, so rounding does not pile
        // up. Paused frames count as well, which keeps the clock in step.
        MoveClock(StartOfFrame(_frames + 1) - StartOfFrame(_frames));
        if (!_isPaused) RunFrame(1.f / FramesPerSecond);
    }
}

void Driver::Wait(double seconds) {
    // Part of a frame counts as a whole one: 0.02 seconds are 1.2 frames and run 2. The small
    // deduction keeps a product that lands a hair above a whole number from costing an extra
    // frame.
    RunFrames(static_cast<int>(std::ceil(seconds * FramesPerSecond - 1e-3)));
}

void Driver::MoveClock(double seconds) {
    wall_clock::Advance(TimeSpan::FromSeconds(seconds));
}

void Driver::Down(int finger, Vec2 place) {
    Send({.Type = InputEvent::Kind::Down, .Finger = finger, .Pixel = place, .FromMouse = _usesMouse});
}

void Driver::Move(int finger, Vec2 place) {
    Send({.Type = InputEvent::Kind::Move, .Finger = finger, .Pixel = place, .FromMouse = _usesMouse});
}

void Driver::Up(int finger) {
    Send({.Type = InputEvent::Kind::Up, .Finger = finger, .FromMouse = _usesMouse});
}

void Driver::Tap(Vec2 place) {
    // The press and the release each run a frame of their own, so a tap takes three frames in all.
    Down(0, place);
    Up(0);
    // The host's answer to a tap arrives a frame later.
    RunFrames(1);
}

void Driver::Wheel(Vec2 place, float steps) {
    Send({InputEvent::Kind::Wheel, 0, place, steps});
}

void Driver::Key(const std::string& name) {
    Send({.Type = InputEvent::Kind::Key, .Text = name});
    RunFrames(1);
}

void Driver::Type(const std::string& text) {
    Send({.Type = InputEvent::Kind::Typed, .Text = text});
}

void Driver::SetPaused(bool paused) {
    // Setting the state it already has does nothing, so a second "resume" runs no extra frame.
    if (std::exchange(_isPaused, paused) == paused) return;
    engine::SetPaused(paused);
    if (!paused) RunFrames(1);
}

std::vector<std::string> Driver::Screens() const {
    std::vector<std::string> paths;
    // Before the menu exists or has a page, the list is empty rather than an error.
    if (!ModMenu::Ins() || ModMenu::Ins()->Pages().empty()) return paths;
    for (const auto& group : *ModMenu::Ins()->Pages().back()) {
        for (const UIItem& item : group->Items()) paths.push_back(item.Template->Path());
    }
    return paths;
}

DisplayedObject Driver::Find(std::string_view pathEnd) const {
    const std::vector<DisplayedObject> found = DisplayedObject::Matching(pathEnd);
    if (found.size() == 1) return found.front();
    if (found.empty())
        throw std::invalid_argument(
            fmt::format("no object on display has a path that ends in \"{}\"", pathEnd));
    throw std::invalid_argument(
        fmt::format("{} objects on display have a path that ends in \"{}\", such as {} and {}", found.size(),
                    pathEnd, found[0].Object->Path(), found[1].Object->Path()));
}

// A graphic learns its resolution from two frames at one scale.
Bitmap Driver::Shot() {
    DrawList frame;
    frame.Record();
    frame.Record();
    // Only the damage since the last shot is drawn, on top of the pixels kept from it. _lastShot
    // and _shotPixels must therefore change together.
    frame.Rasterize(_shotPixels, frame.Damage(_lastShot));
    _lastShot = std::move(frame);
    return _shotPixels;
}

JArray Driver::TakeHostCalls() {
    JArray calls;
    // The host belongs to the application, so after a quit there is nothing to ask.
    if (!IsRunning()) return calls;
    for (const DesktopHost::RecordedCall& call : _application->Host().TakeCalls()) calls.Add(call.ToJson());
    return calls;
}

void Driver::Show(const std::filesystem::path& file) {
    // The template's path is the file's path without its extension: "a/Menu.json" gives "a/Menu".
    _shown = std::make_shared<Template>((file.parent_path() / file.stem()).string(), files::Read(file));
    _shown->Instantiate();
    RunFrame(0);
}

void Driver::Send(InputEvent event) {
    // A paused game runs no engine frame that could take the event, so it is refused instead of
    // queued.
    if (_isPaused) throw std::invalid_argument("the game is paused");
    input::Push(std::move(event));
    RunFrames(1);
}

void Driver::RunFrame(float seconds) {
    if (!IsRunning()) return;
    // The wait comes before the frame, so the frame can use replies that came in. Requests still
    // open after the long wait get only a frame's length from then on; once none is open, the next
    // one gets the long wait again.
    if (WebRequest::AnyInFlight()) WebRequest::WaitForAll(_hasWaitedForReplies ? seconds : PatienceSeconds);
    _hasWaitedForReplies = WebRequest::AnyInFlight();
    engine::RunFrame(seconds);
    // The application is destroyed only after the frame has returned, not from within it.
    if (engine::IsQuitRequested()) Quit();
}

}  // namespace tallygrid
