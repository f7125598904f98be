#include <benchmark/benchmark.h>

#include "bench/game_at_home.h"
#include "bench/process_figures.h"
#include "client/core/client.h"
#include "game/progress/game_module.h"

namespace tallygrid {
namespace {

constexpr int Levels = 100;
// Caches fill with the first levels; what grows after those would grow for ever.
constexpr int WarmLevels = 10;
constexpr int FramesPerSecond = 60;
constexpr int LongestReveal = 6 * FramesPerSecond;
// Larger boards open zoomed in, with cells out of reach of a stroke.
constexpr int LargestUnzoomedSide = 20;

void Play(GameAtHome& game, int levelIndex) {
    game.OpenLevel(levelIndex);
    game.SolveLevel();
    for (int frame = 0; frame < LongestReveal && !game.IsShown("BtnContinue"); ++frame) game.RunFrame();
    game.RunFrames(FramesPerSecond);
    if (game.IsShown("BtnContinue")) game.Tap("BtnContinue");
    game.RunFrames(FramesPerSecond);
    game.ReturnHome();
}

// The resident memory of the whole game in this process, on the home screen, and after levels played from
// opening to the finish dialog. What a window would add to it is measured by the launch.
void MemoryOver100Levels(benchmark::State& state) {
    GameAtHome game;
    std::vector<int> levels;
    for (const LevelInfo* level : Client::Ins->Game->LevelInfos.Values()) {
        if (level->LevelIndex != GameModule::GuideLevelIndex && level->Data->Size < LargestUnzoomedSide)
            levels.push_back(level->LevelIndex);
    }
    levels.resize(Levels);

    for (auto _ : state) {
        state.counters["HomeMB"] = ResidentMegabytes();
        for (int played = 0; played < Levels; ++played) {
            if (played == WarmLevels) state.counters["After10MB"] = ResidentMegabytes();
            Play(game, levels[played]);
        }
        state.counters["After100MB"] = ResidentMegabytes();
    }
    state.counters["GrowthFrom10To100MB"] = state.counters["After100MB"] - state.counters["After10MB"];
    state.counters["Won"] = static_cast<double>(std::ranges::count_if(
        Client::Ins->Game->LevelInfos.Values(), [](const LevelInfo* level) { return level->isCompleted; }));
}
BENCHMARK(MemoryOver100Levels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tallygrid
