/*
 * Measures how fast the JSON library parses, writes and builds a synthetic game save. `Save` makes
 * the document from `Grid`, with the same content on each call, so runs can be compared. Three of
 * the benchmarks prepare their input before the timed loop, and the last one times the building as
 * well.
 */
#include <benchmark/benchmark.h>

#include "framework/json/json.h"

namespace tallygrid {
namespace {

constexpr int LevelCount = 750;
constexpr int GridSize = 20;

// Cells run through 0, 1 and 2: with seed 2, the cell at x 1, y 2 is (2 + 2) % 3 = 1. Row 0 holds
// the same value throughout.
JArray Grid(int seed) {
    JArray rows;
    for (int y = 0; y < GridSize; ++y) {
        JArray row;
        for (int x = 0; x < GridSize; ++x) row.Add((seed + x * y) % 3);
        rows.Add(row);
    }
    return rows;
}

// A save with every level played, of which the first `levelsWithCells` also hold a grid.
JObject Save(int levelsWithCells) {
    JObject levels;
    for (int id = 1; id <= LevelCount; ++id) {
        // Levels with a grid count as under way, the others as completed and rewarded. With 245
        // grids, ids 1 to 245 are under way and 246 to 750 are done.
        const bool hasCells = id <= levelsWithCells;
        JObject level{{"LevelName", "Level" + std::to_string(id)},
                      {"isCompleted", !hasCells},
                      {"isResolving", hasCells},
                      {"isRewarded", !hasCells},
                      {"isFirstEnter", false},
                      {"isHintOpen", false}};
        if (hasCells) level["BlockState"] = Grid(id);
        levels[id] = level;
    }
    return {{"ModGame", JObject{{"LevelInfo", levels}}}};
}

constexpr int GridsIn300Kilobytes = 245;

void JsonParseSave(benchmark::State& state) {
    const std::string text = Save(GridsIn300Kilobytes).ToString();
    for (auto _ : state) benchmark::DoNotOptimize(JToken::Parse(text));
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(JsonParseSave)->Unit(benchmark::kMillisecond);

// As the game reads its save, noting what the tree cannot show.
void JsonParseSaveNoting(benchmark::State& state) {
    const std::string text = Save(GridsIn300Kilobytes).ToString();
    for (auto _ : state) {
        // New in each pass, so that findings do not pile up over the iterations.
        JsonFindings findings;
        benchmark::DoNotOptimize(JObject::ParseNoting(text, findings));
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(text));
}
BENCHMARK(JsonParseSaveNoting)->Unit(benchmark::kMillisecond);

void JsonWriteSave(benchmark::State& state) {
    const JObject save = Save(GridsIn300Kilobytes);
    for (auto _ : state) benchmark::DoNotOptimize(save.ToString());
    // Written once more outside the timed loop, only to learn the length.
    state.SetBytesProcessed(state.iterations() * std::ssize(save.ToString()));
}
BENCHMARK(JsonWriteSave)->Unit(benchmark::kMillisecond);

void JsonBuildAndWriteSave(benchmark::State& state) {
    // At 245 grids, the time beyond that of `JsonWriteSave` is roughly the cost of building the
    // tree.
    for (auto _ : state) benchmark::DoNotOptimize(Save(static_cast<int>(state.range())).ToString());
}
BENCHMARK(JsonBuildAndWriteSave)
    ->ArgName("grids")
    ->Arg(20)
    ->Arg(GridsIn300Kilobytes)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tallygrid
