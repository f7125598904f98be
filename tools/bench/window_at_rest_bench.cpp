#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/launched.h"
#include "bench/screen_routes.h"
#include "bench/window_input.h"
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
// seconds. The places come from the same route taken in the game at home, in the same window size. Online,
// the device reports a network and no request leaves the machine.
void WindowAtRest(benchmark::State& state, const ScreenRoute& route, bool isOnline) {
    if (const std::optional<std::string> why = window_input::WhyNoRoom(Width, Height)) {
        state.SkipWithError(why->c_str());
        return;
    }
    const std::int64_t now = ComputerUnixSeconds();
    GameAtHome twin(isOnline, now);
    Follow(twin, route);
    const double routeSeconds = static_cast<double>(twin.Frames()) * FrameSeconds;

    const DataFolderAtHome data(now);
    const LoopbackSettings settings;
    std::vector<std::string> arguments{
        BesideThisProgram("tallygrid").string(), "--frame-lines", "--language",      "en", "--size",
        fmt::format("{}x{}", Width, Height),     "--data-dir",    data.Path.string()};
    if (isOnline) {
        arguments.insert(arguments.end(), {"--settings", settings.Path.string()});
    } else {
        arguments.emplace_back("--offline");
    }

    Launched::Watched watched;
    for (auto _ : state) {
        Launched game(arguments);
        game.AwaitReady();
        game.CountShownFrames(SettleSeconds);
        const std::string window = window_input::WindowOf(game.Pid());
        const Clock::time_point start = Clock::now();
        window_input::Give(twin.Given(), window, 0);
        // The frames shown meanwhile wait in the pipe, and are not to count as still ones.
        const Seconds left = start + Seconds(routeSeconds + SettleSeconds) - Clock::now();
        game.CountShownFrames(left.count());
        watched = game.Watch(StillSeconds);
    }
    // Strokes that missed a cell would leave the level open, which stands as still. The game has ended, and
    // saved what it had.
    const JToken save = JToken::OptParse(files::Read(data.Path / "SaveData"));
    if (route.IsWon && save.Get("ModGame.LevelPassTimes").OptInt(0) < 1) {
        state.SkipWithError("the level was not won in the window");
        return;
    }
    state.counters["Core%"] = watched.CorePercent;
    state.counters["ShownFrames"] = watched.ShownFrames;
}

const bool registered = [] {
    for (const ScreenRoute& route : ScreenRoutes) {
        if (!route.IsWatchedInWindow) continue;
        for (const bool isOnline : {false, true}) {
            const std::string name =
                "WindowAtRest/" + std::string(route.Name) + (isOnline ? "/online" : "/offline");
            benchmark::RegisterBenchmark(name.c_str(), WindowAtRest, route, isOnline)
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace tallygrid
