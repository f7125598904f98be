#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/screen_routes.h"

namespace tallygrid {
namespace {

constexpr int FramesPerSecond = 60;

// A screen or a page as it opens, then at rest, in a game of that variant. The time of an iteration is a
// frame at rest, and the counters give the longest frame of the opening, and how many of the following two
// seconds were drawn anew: none unless something on the screen moves, and then as many as its look needs.
void Screen(benchmark::State& state, const ScreenRoute& route, const GameVariant& variant) {
    const std::int64_t now = DriveOptions().Now;
    GameAtHome game(variant.IsOnline, SaveOf(route, variant, now), now);
    const double longestOpening = Follow(game, route);

    for (auto _ : state) game.RunFrame();

    int redrawn = 0;
    for (int i = 0; i < 2 * FramesPerSecond; ++i) redrawn += game.RunFrame().IsRedrawn ? 1 : 0;
    state.counters["OpeningMaxMs"] = longestOpening * 1000;
    state.counters["StillRedrawn"] = redrawn;
    state.counters["DrawCalls"] = game.DrawCalls();
}

const bool registered = [] {
    for (const ScreenRoute& route : ScreenRoutes) {
        for (const GameVariant& variant : GameVariants) {
            const std::string name = fmt::format("Screen/{}/{}", route.Name, variant.Name);
            benchmark::RegisterBenchmark(name.c_str(), Screen, route, variant)
                ->Unit(benchmark::kMicrosecond)
                ->Iterations(FramesPerSecond);
        }
    }
    return true;
}();

}  // namespace
}  // namespace tallygrid
