#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/launched.h"
#include "bench/screen_routes.h"
#include "engine/platform/files.h"
#include "engine/platform/random.h"
#include "framework/json/json.h"

namespace tallygrid {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int Width = 540;
constexpr int Height = 960;
constexpr double FrameSeconds = 1.0 / 60;
// As the game that the route was found in: what opens by itself has opened by then.
constexpr double SettleSeconds = 3;
constexpr double StillSeconds = 5;

// What xdotool prints.
std::string Xdotool(const std::string& arguments) {
    std::FILE* pipe = popen(("xdotool " + arguments + " 2>/dev/null").c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run xdotool");
    std::string output;
    char bytes[256];
    for (size_t count; (count = std::fread(bytes, 1, sizeof bytes, pipe)) > 0;) output.append(bytes, count);
    if (pclose(pipe) != 0) throw std::runtime_error("xdotool " + arguments + " failed");
    return output;
}

bool DisplayHoldsTheWindow() {
    std::istringstream sides(Xdotool("getdisplaygeometry"));
    int width = 0, height = 0;
    sides >> width >> height;
    return width >= Width && height >= Height;
}

// The xdotool words that give the window the input that the game at home was given.
std::string Words(const InputEvent& event, const std::string& window) {
    using enum InputEvent::Kind;
    const auto place = [&] {
        return fmt::format("mousemove --window {} {} {} ", window, static_cast<int>(event.Pixel.x),
                           static_cast<int>(event.Pixel.y));
    };
    switch (event.Type) {
        case Down: return place() + "mousedown 1";
        case Move: return place();
        case Up: return place() + "mouseup 1";
        case Wheel:
            return place() +
                   fmt::format("click --repeat {} {}", std::abs(event.Steps), event.Steps > 0 ? 4 : 5);
        case Key: return "key --window " + window + " " + event.Text;
        default: throw std::logic_error("the route gives an input that xdotool is not told how to give");
    }
}

// A settings file that points the clock at a closed port of this machine, so that no request leaves it.
class LoopbackSettings {
public:
    LoopbackSettings() {
        files::Replace(Path, R"({"Services": {"clock": ["http://127.0.0.1:9", "http://127.0.0.1:9"]}})");
    }
    ~LoopbackSettings() { std::filesystem::remove(Path); }

    const std::filesystem::path Path =
        std::filesystem::temp_directory_path() / ("tallygrid-settings-" + random::Guid() + ".json");
};

// The real game in a window of the display, taken along a route by real input from the display's pointer and
// keyboard, then left alone: the share of a core that it takes there and the frames that it shows, over a few
// seconds. The places come from the same route taken in the game at home, in the same window size, from the
// same save. Online, the device reports a network and no request leaves the machine.
void WindowAtRest(benchmark::State& state, const ScreenRoute& route, const GameVariant& variant) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("there is no display: run it under xvfb-run -a");
        return;
    }
    if (!DisplayHoldsTheWindow()) {
        state.SkipWithError(
            "the display is smaller than the window: give xvfb-run -a the server arguments "
            "'-screen 0 1280x1024x24'");
        return;
    }
    const std::int64_t now = ComputerUnixSeconds();
    GameAtHome twin(variant.IsOnline, variant.Who, now);
    Follow(twin, route);
    const double routeSeconds = static_cast<double>(twin.Frames()) * FrameSeconds;

    const DataFolderAtHome data(now, SaveOf(variant.Who, now));
    const LoopbackSettings settings;
    std::vector<std::string> arguments{
        BesideThisProgram("tallygrid").string(), "--frame-lines", "--language",      "en", "--size",
        fmt::format("{}x{}", Width, Height),     "--data-dir",    data.Path.string()};
    if (variant.IsOnline) {
        arguments.insert(arguments.end(), {"--settings", settings.Path.string()});
    } else {
        arguments.emplace_back("--offline");
    }

    Launched::Watched watched;
    for (auto _ : state) {
        Launched game(arguments);
        game.AwaitReady();
        game.CountShownFrames(SettleSeconds);
        std::istringstream found(Xdotool(fmt::format("search --sync --pid {}", game.Pid())));
        std::string window;
        found >> window;
        const Clock::time_point start = Clock::now();
        for (const GameAtHome::GivenInput& given : twin.Given()) {
            std::this_thread::sleep_until(start + Seconds(static_cast<double>(given.Frame) * FrameSeconds));
            Xdotool(Words(given.Event, window));
        }
        // The frames shown meanwhile wait in the pipe, and are not to count as still ones.
        const Seconds left = start + Seconds(routeSeconds + SettleSeconds) - Clock::now();
        game.CountShownFrames(left.count());
        watched = game.Watch(StillSeconds);
    }
    // Strokes that missed a cell would leave the level open, which stands as still. The game has ended, and
    // saved what it had.
    const JToken save = JToken::OptParse(files::Read(data.Path / "SaveData"));
    const int wonBefore = SaveOf(variant.Who, now).Get("ModGame.LevelPassTimes").OptInt(0);
    if (route.IsWon && save.Get("ModGame.LevelPassTimes").OptInt(0) <= wonBefore) {
        state.SkipWithError("the level was not won in the window");
        return;
    }
    state.counters["Core%"] = watched.CorePercent;
    state.counters["ShownFrames"] = watched.ShownFrames;
}

const bool registered = [] {
    for (const ScreenRoute& route : ScreenRoutes) {
        if (!route.IsWatchedInWindow) continue;
        for (const GameVariant& variant : GameVariants) {
            const std::string name = fmt::format("WindowAtRest/{}/{}", route.Name, variant.Name);
            benchmark::RegisterBenchmark(name.c_str(), WindowAtRest, route, variant)
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace tallygrid
