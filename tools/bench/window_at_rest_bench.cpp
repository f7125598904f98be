#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/launched.h"
#include "bench/screen_routes.h"
#include "bench/window_input.h"
#include "engine/platform/files.h"
#include "framework/json/json.h"

namespace tallygrid {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// As the game that the route was found in: what opens by itself has opened by then.
constexpr double SettleSeconds = 3;
constexpr double StillSeconds = 5;

// The real game in a window of the display, taken along a route by real input from the display's pointer and
// keyboard, then left alone: the share of a core that it takes there and the frames that it shows, over a few
// seconds. The places come from the same route taken in the game at home, in the same window size, from the
// same save. Online, the device reports a network and no request leaves the machine.
void WindowAtRest(benchmark::State& state, const ScreenRoute& route, const GameVariant& variant) {
    if (const std::optional<std::string> problem = WindowProblem()) {
        state.SkipWithError(problem->c_str());
        return;
    }
    const std::int64_t now = ComputerUnixSeconds();
    const JObject save = SaveOf(route, variant, now);
    GameAtHome twin(variant.IsOnline, save, now);
    Follow(twin, route);

    const DataFolderAtHome data(now, save);
    const LoopbackSettings settings;
    Launched::Watched watched;
    for (auto _ : state) {
        Launched game(GameArguments(data.Path, settings, variant.IsOnline));
        game.AwaitReady();
        game.CountShownFrames(SettleSeconds);
        const std::string window = WindowOf(game);
        const Clock::time_point start = Clock::now();
        GiveInWindow(twin.Given(), window, 0);
        const double routeSeconds = static_cast<double>(twin.Frames()) * FrameSeconds;
        // The frames shown meanwhile wait in the pipe, and are not to count as still ones.
        const Seconds left = start + Seconds(routeSeconds + SettleSeconds) - Clock::now();
        game.CountShownFrames(left.count());
        watched = game.Watch(StillSeconds);
    }
    // Strokes that missed a cell would leave the level open, which stands as still. The game has ended, and
    // saved what it had.
    const JToken left = JToken::OptParse(files::Read(data.Path / "SaveData"));
    const int wonBefore = save.Get("ModGame.LevelPassTimes").OptInt(0);
    if (route.IsWon && left.Get("ModGame.LevelPassTimes").OptInt(0) <= wonBefore) {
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
