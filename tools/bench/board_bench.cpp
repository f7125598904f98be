#include <algorithm>
#include <span>
#include <thread>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/game_at_home.h"
#include "bench/launched.h"
#include "bench/window_input.h"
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

// The longest row of a single run, as its first and last cell.
std::pair<BLpoint, BLpoint> LongestSingleRun(const GameData& puzzle) {
    std::pair<BLpoint, BLpoint> longest{{-1, 0}, {-1, -1}};
    for (int row = 0; row < puzzle.Size(); ++row) {
        if (puzzle.RowLimit[row].size() != 1 || puzzle.RowLimit[row][0] <= longest.second.y - longest.first.y)
            continue;
        int first = 0;
        while (!puzzle.Answer()[{row, first}]) ++first;
        longest = {{row, first}, {row, first + puzzle.RowLimit[row][0] - 1}};
    }
    return longest;
}

// The real game in its window opens the board of 35 from the catalogue, as a player past the tutorial does,
// and a stroke across its longest row of one run fills it a cell each frame, which finishes the row, crosses
// the rest of it and greys its clue. The game measures its own frames, from the start of one to the start of
// the next: the worst of them during the stroke and until its crosses have popped in, and the median. A wait
// with nothing new to show, such as the one before the crosses pop in, draws no frame and is none.
void StrokeFrameOn35InWindow(benchmark::State& state) {
    using enum InputEvent::Kind;
    constexpr double SettleSeconds = 3;
    // The crosses of a finished line pop in after a fifth of a second, for three tenths.
    constexpr double AfterStrokeSeconds = 1;
    if (const std::optional<std::string> problem = WindowProblem()) {
        state.SkipWithError(problem->c_str());
        return;
    }
    const std::int64_t now = ComputerUnixSeconds();
    GameAtHome twin(false, Player::Newcomer, now);
    const int level = LargestLevel();
    twin.Tap(fmt::format("LevelListObj/Tile{}", level));
    twin.RunFrames(60);
    twin.Tap("CellTip/BtnPlay");
    twin.RunFrames(60);
    const GameData* puzzle = GameBoard::Ins() ? GameBoard::Ins()->Game() : nullptr;
    if (!puzzle || puzzle->Size() != Side) {
        state.SkipWithError("the catalogue did not open the board of 35");
        return;
    }
    const auto [first, last] = LongestSingleRun(*puzzle);
    const size_t strokeStart = twin.Given().size();
    twin.Touch(Down, first);
    for (int column = first.y + 1; column <= last.y; ++column) twin.Touch(Move, {first.x, column});
    twin.Touch(Up, last);
    if (!puzzle->row_FinishState[first.x]) {
        state.SkipWithError("the stroke did not finish the row");
        return;
    }
    const std::span<const GameAtHome::GivenInput> given = twin.Given();

    const DataFolderAtHome data(now);
    const LoopbackSettings settings;
    std::vector<double> frames;
    for (auto _ : state) {
        Launched game(GameArguments(data.Path, settings, false));
        game.AwaitReady();
        game.CountShownFrames(SettleSeconds);
        const std::string window = WindowOf(game);
        GiveInWindow(given.first(strokeStart), window);
        game.CountShownFrames(SettleSeconds);
        const std::span<const GameAtHome::GivenInput> stroke = given.subspan(strokeStart);
        std::thread strokes([&] { GiveInWindow(stroke, window); });
        const double strokeSeconds =
            static_cast<double>(stroke.back().Frame - stroke.front().Frame) * FrameSeconds;
        const std::vector<double> shown = game.ShownFrames(strokeSeconds + AfterStrokeSeconds);
        strokes.join();
        frames.insert(frames.end(), shown.begin(), shown.end());
    }
    if (frames.size() < given.size() - strokeStart) {
        state.SkipWithError("the stroke did not reach the board in the window");
        return;
    }
    std::ranges::sort(frames);
    state.counters["WorstFrameMs"] = frames.back() * 1000;
    state.counters["MedianFrameMs"] = frames[frames.size() / 2] * 1000;
}
BENCHMARK(StrokeFrameOn35InWindow)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace tallygrid
