#include <benchmark/benchmark.h>

#include "bench/game_at_home.h"
#include "client/core/client.h"
#include "game/progress/game_module.h"
#include "puzzle/play/game_board.h"
#include "screens/home/home_flags.h"

namespace tallygrid {
namespace {

constexpr int Side = 35;

int LargestLevel() {
    const std::vector<LevelInfo*> levels = Client::Ins->Game->LevelInfos.Values();
    return (*std::ranges::find(levels, Side, [](const LevelInfo* known) { return known->Data->Size; }))
        ->LevelIndex;
}

void OpenLevelOf35(benchmark::State& state) {
    GameAtHome game;
    const int level = LargestLevel();
    for (auto _ : state) {
        game.OpenLevel(level);
        state.PauseTiming();
        HomeFlags::ReturnHome();
        game.RunFrame();
        state.ResumeTiming();
    }
}
// With nothing of the board loaded or rasterised yet.
BENCHMARK(OpenLevelOf35)->Name("OpenLevelOf35FirstTime")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenLevelOf35)->Unit(benchmark::kMillisecond);

// On a full board, a finger clears and fills the middle row in turn, a cell each frame.
void StrokeFrameOn35(benchmark::State& state) {
    using enum InputEvent::Kind;
    GameAtHome game;
    game.OpenLevel(LargestLevel());
    for (int row = 0; row < Side; ++row) {
        game.Touch(Down, {row, 0});
        game.Touch(Move, {row, Side - 1});
        game.Touch(Up, {row, Side - 1});
    }

    int step = 0;
    for (auto _ : state) {
        const InputEvent::Kind touch = step == 0 ? Down : Move;
        game.Touch(step == Side ? Up : touch, {Side / 2, std::min(step, Side - 1)});
        step = (step + 1) % (Side + 1);
    }
    state.counters["Strokes"] = static_cast<double>(GameBoard::Ins()->Game()->operateStack_Pre.size());
    state.counters["DrawCalls"] = game.DrawCalls();
}
BENCHMARK(StrokeFrameOn35)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallygrid
