#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/game_at_home.h"

namespace tallygrid {
namespace {

constexpr int FramesPerSecond = 60;

struct ScreenRoute {
    const char* Name;
    // Taps from the home screen, with a second between them. The last opens the screen or turns the page,
    // unless the level that they open is then won, which opens the finish dialog.
    std::vector<const char*> Taps;
    bool IsWon = false;
};

const std::vector<ScreenRoute> Routes{
    {"HomePuzzles", {"PuzzlePager/BtnNextPage"}},
    {"HomeShop", {"TabShop"}},
    {"HomeJigsaw", {"TabJigsaw"}},
    {"HomeTasks", {"TabTasks"}},
    {"HomeActivities", {"TabActivity"}},
    {"PicturePage", {"TabActivity", "PictureSection/Pager/BtnNext"}},
    {"Settings", {"BtnSettings"}},
    {"CoinShop", {"BtnCoin"}},
    {"DiamondShop", {"BtnDiamond"}},
    {"Level", {"CellTip/BtnPlay"}},
    {"LevelHint", {"CellTip/BtnPlay", "ToggleTip"}},
    {"LevelClean", {"CellTip/BtnPlay", "BtnClean"}},
    {"LevelWon", {"CellTip/BtnPlay"}, true},
};

// A screen or a page as it opens, then at rest. The time of an iteration is a frame at rest, and the counters
// give the longest frame of the opening, and how many of the following two seconds were drawn anew: none
// unless something on the screen moves.
void Screen(benchmark::State& state, const ScreenRoute& route) {
    constexpr int RevealFrames = 5 * FramesPerSecond;
    GameAtHome game;
    for (size_t i = 0; i + 1 < route.Taps.size(); ++i) {
        game.Tap(route.Taps[i]);
        game.RunFrames(FramesPerSecond);
    }
    if (route.IsWon) {
        game.Tap(route.Taps.back());
        game.RunFrames(FramesPerSecond);
        game.TakeLongestFrame();
        game.SolveLevel();
        game.RunFrames(RevealFrames);
    } else {
        game.TakeLongestFrame();
        game.Tap(route.Taps.back());
        game.RunFrames(FramesPerSecond);
    }
    const double longestOpening = game.TakeLongestFrame();

    for (auto _ : state) game.RunFrame();

    int redrawn = 0;
    for (int i = 0; i < 2 * FramesPerSecond; ++i) redrawn += game.RunFrame().IsRedrawn ? 1 : 0;
    state.counters["OpeningMaxMs"] = longestOpening * 1000;
    state.counters["StillRedrawn"] = redrawn;
    state.counters["DrawCalls"] = game.DrawCalls();
}

const bool registered = [] {
    for (const ScreenRoute& route : Routes) {
        benchmark::RegisterBenchmark(("Screen/" + std::string(route.Name)).c_str(), Screen, route)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(FramesPerSecond);
    }
    return true;
}();

}  // namespace
}  // namespace tallygrid
